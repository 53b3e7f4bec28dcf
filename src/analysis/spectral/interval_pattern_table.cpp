#include "analysis/spectral/interval_pattern_table.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>

namespace velmora {
namespace {

// A shorter row ends in zeros.
constexpr int kPatternSteps[IntervalPatternTable::kRowCount][IntervalPatternTable::kMaxLength] = {
    {3, 4, 5, 3, 4, 3, 2, 2, 1, 1, 3, 3, 1},  // minor triad
    {4, 5, 3, 4, 3, 2, 2, 1, 4, 3, 1},        // its first inversion
    {5, 3, 4, 5, 2, 1, 4, 3, 1, 1, 2, 1},     // its second inversion
    {4, 3, 5, 4, 3, 4, 1, 2, 2, 3, 1, 2, 1},  // major triad
    {3, 5, 4, 3, 4, 1, 2, 2, 3, 1, 3, 1, 2},  // its first inversion
    {5, 4, 3, 5, 2, 2, 3, 4, 1, 2, 2, 1, 2},  // its second inversion
    {3, 9, 3, 4, 3, 2, 3, 1, 3, 3, 2},        // minor third
    {9, 3, 7, 2, 3, 4, 3, 2, 1, 2, 1, 3},     // major sixth
    {4, 8, 4, 3, 4, 1, 4, 3, 1, 2, 1},        // major third
    {8, 4, 7, 1, 4, 3, 1, 3, 1, 2, 2, 3, 3},  // minor sixth
    {7, 5, 7, 5, 2, 2, 3, 3, 1, 1, 2, 3, 2},  // fifth
    {5, 7, 5, 2, 5, 4, 1, 2, 2, 1, 2, 3, 2},  // fourth
};
constexpr int kTriadPositions = 3;
constexpr std::size_t kLeastStepsToTry = 3;

// Bit n stands for the pitch n semitones above the lowest one. No pattern reaches beyond the mask.
using PitchMask = std::uint64_t;

PitchMask pitchesOfSteps(std::span<const int> steps) {
  PitchMask pitches = 0;
  int pitch = 0;
  for (const int step : steps) {
    pitch += step;
    pitches |= PitchMask{1} << pitch;
  }
  return pitches;
}

PitchMask pitchesAboveFirst(std::span<const int> semitones) {
  PitchMask pitches = 0;
  for (const int semitone : semitones.subspan(1)) {
    const int pitch = semitone - semitones.front();
    if (pitch < std::numeric_limits<PitchMask>::digits) pitches |= PitchMask{1} << pitch;
  }
  return pitches;
}

double meanShare(std::span<const float> shares) {
  return std::accumulate(shares.begin(), shares.end(), 0.0) / static_cast<double>(shares.size());
}

}  // namespace

std::span<const int> IntervalPatternTable::Steps(int row) {
  const std::span<const int> steps = kPatternSteps[row];
  return {steps.begin(), std::ranges::find(steps, 0)};
}

// Lays each pitch of the pattern on each note and counts the higher pitches that then sound.
int IntervalPatternTable::MatchRow(int row, std::span<const int> semitones) {
  const auto steps = Steps(row);
  int best = 0;
  for (; semitones.size() >= 2; semitones = semitones.subspan(1)) {
    const PitchMask sounding = pitchesAboveFirst(semitones);
    PitchMask pattern = pitchesOfSteps(steps);
    for (std::size_t start = 0; start + kLeastStepsToTry <= steps.size(); ++start) {
      best = std::max(best, std::popcount(sounding & pattern));
      pattern >>= steps[start];
    }
  }
  return best;
}

double IntervalPatternTable::Mean(const Shares& shares) { return meanShare(shares); }

double IntervalPatternTable::MinorMean(const Shares& shares) {
  return meanShare(std::span(shares).first(kTriadPositions));
}

double IntervalPatternTable::MajorMean(const Shares& shares) {
  return meanShare(std::span(shares).subspan(kTriadPositions, kTriadPositions));
}

}  // namespace velmora
