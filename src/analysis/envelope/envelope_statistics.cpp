/*
 * Reduces the envelope and the samples to a few figures. The windowed means and deviations go
 * through FramesOf, which refuses a window that the envelope does not cover; an empty span then
 * takes its place, and the helpers turn that into 0. WaveformStatistics combines them with figures
 * of the whole signal, while FadeOutFrames and LevelSteps scan the envelope in time order. The
 * event rate also needs DetectEvents to have run, or it is 0.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/envelope/frame_energy.h"
#include "analysis/envelope/wave_peak_obj.h"
#include "analysis/signal/sample_scale.h"

namespace velmora {
namespace {

using Levels = std::span<const float>;

// The ratio is one of amplitudes, so a half gives about -6 dB. A ratio of 0 gives minus infinity,
// which dbBelowFullScale and LevelSteps avoid by raising silence first.
double decibels(double ratio) { return 20.0 * std::log10(ratio); }

template <typename Values>
double meanOf(const Values& values) {
  if (values.empty()) return 0.0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

template <typename Values>
double deviationOf(const Values& values) {
  // The divisor below is one less than the count, so a single value has no deviation. For 2 and 4
  // the result is the root of 2, about 1.41.
  if (values.size() < 2) return 0.0;
  const double mean = meanOf(values);
  double squares = 0.0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// Silence counts as one sample unit.
std::vector<double> dbBelowFullScale(Levels levels) {
  std::vector<double> db;
  for (const double level : levels) db.push_back(decibels((level == 0 ? 1 : level) / kFullScale));
  return db;
}

float medianOfSorted(Levels sorted) {
  // The levels must not be empty, as the even case reads the element before the middle.
  const std::size_t middle = sorted.size() / 2;
  return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) * 0.5F;
}

// From the 10 % point to the 90 % point, in percent of the largest level.
float rangeOfSorted(Levels sorted) {
  if (sorted.back() == 0.0F) return 0.0F;
  const auto tenth = static_cast<std::size_t>(static_cast<double>(sorted.size()) * 0.1);
  // Of 20 levels this takes index 18, and index 2 is the lower point. Below ten levels the tenth
  // is 0, and the minimum of 1 keeps the index inside: the range then runs from the smallest level
  // to the largest.
  const double upper = sorted[sorted.size() - std::max<std::size_t>(tenth, 1)];
  return static_cast<float>((upper - sorted[tenth]) * 100.0 / sorted.back());
}

}  // namespace

std::optional<Levels> WavePeakObj::FramesOf(TimeWindow window) const {
  // Both are cut down: with a step of 10 ms, 38 ms from 25 ms on are the three frames 2 to 4. A
  // negative length that reaches a full step is refused below.
  const int first = static_cast<int>(window.startMs / stepMs_);
  const int count = static_cast<int>(window.lengthMs / stepMs_);
  if (first < 0 || count < 0 || count > frameCount() - first) return std::nullopt;
  return envelope().subspan(first, count);
}

double WavePeakObj::MeanEnvelope(TimeWindow window) const {
  return meanOf(FramesOf(window).value_or(Levels()));
}

double WavePeakObj::MeanEnvelopeDb(TimeWindow window) const {
  return meanOf(dbBelowFullScale(FramesOf(window).value_or(Levels())));
}

double WavePeakObj::EnvelopeStdDev(TimeWindow window) const {
  return deviationOf(FramesOf(window).value_or(Levels()));
}

double WavePeakObj::EnvelopeStdDevDb(TimeWindow window) const {
  return deviationOf(dbBelowFullScale(FramesOf(window).value_or(Levels())));
}

double WavePeakObj::LevelDb() const {
  const double energy = energyOf(signal_->samples());
  // Taken from the samples, not the envelope. The minimum of 1 keeps a signal of one sample or
  // none from dividing by 0.
  return decibels(std::sqrt(energy / std::max(signal_->frames() - 1, 1)) / kFullScale);
}

WaveformSummary WavePeakObj::WaveformStatistics(TimeWindow window) const {
  constexpr double kEventRateSeconds = 10.0;
  if (envelope().empty() || !FramesOf(window)) return {};

  // A sorted copy, as the envelope itself has to stay in time order.
  std::vector<float> sorted(envelope().begin(), envelope().end());
  std::ranges::sort(sorted);
  return {.levelDb = static_cast<float>(LevelDb()),
          .meanEnvelope = static_cast<float>(MeanEnvelope(window)),
          .medianEnvelope = medianOfSorted(sorted),
          .envelopeStdDev = static_cast<float>(EnvelopeStdDev(window)),
          .envelopeRange = rangeOfSorted(sorted),
          .eventRate = EventRate(kEventRateSeconds)};
}

int WavePeakObj::FadeOutFrames(int limit) const {
  constexpr float kAudibleLevel = 0.5F;
  constexpr int kEndingBreaks = 2;

  const Levels levels = envelope();
  int last = frameCount() - 1;
  while (last >= 0 && levels[last] <= kAudibleLevel) --last;

  int decaying = 0;
  int breaks = 0;
  // Goes backwards from the last audible frame, and the second frame that is not louder than its
  // successor ends the count. Levels 3, 5, 4, 4, 2 give two decaying frames: 4 before 2, and 5
  // before 4. The equal pair is the first break, and 3 before 5 the second.
  for (int frame = last - 1; frame >= 0 && breaks < kEndingBreaks; --frame) {
    ++(levels[frame] > levels[frame + 1] ? decaying : breaks);
  }
  return decaying > limit ? decaying : 0;
}

LevelStepSummary WavePeakObj::LevelSteps(int blockFrames) const {
  constexpr double kStepDb = 2.0;
  constexpr int kLookAheadFrames = 4;
  constexpr double kStepSumDivisor = 128.0;

  std::vector<double> db;
  // The added 1 puts silence at 0 dB, so these levels are relative to one sample unit, not to full
  // scale.
  for (const double level : envelope()) db.push_back(decibels(level + 1.0));
  const auto blockLevel = [&](int first) {
    return meanOf(std::span(db).subspan(first, blockFrames));
  };
  const auto changeAfter = [&](int block, double level) -> std::optional<int> {
    for (int frame = block + blockFrames; frame < block + blockFrames + kLookAheadFrames; ++frame) {
      if (std::abs(db[frame] - level) > kStepDb) return frame;
    }
    return std::nullopt;
  };

  double lowest = decibels(kFullScale);
  double sum = 0.0;
  // Leaves room for the latest possible change and a whole block after it. With 100 frames and
  // blocks of 10, the last block starts at 75, its change comes at 88 at the latest, and the
  // second block ends at 97.
  const int end = frameCount() - (2 * blockFrames + kLookAheadFrames);
  for (int block = FirstActiveFrame(); block < end; ++block) {
    const double before = blockLevel(block);
    const std::optional<int> change = changeAfter(block, before);
    if (!change) continue;
    const double after = blockLevel(*change);
    // Counts even when the two blocks turn out less than 2 dB apart, as after a single stray
    // frame. Such a change adds nothing to the sum.
    lowest = std::min({lowest, before, after});
    if (std::abs(before - after) < kStepDb) continue;
    sum += std::abs(before - after);
    block = *change - 1;  // The next block starts at the step.
  }
  return {sum > 0.0 ? lowest : 0.0, sum / kStepSumDivisor};
}

}  // namespace velmora
