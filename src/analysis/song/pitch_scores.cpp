/*
 * Sorts peak tracks into one bin per semitone by their mean frequency, then scores how long and
 * how strongly a few semitones sound. Both scores fill the same kind of bins, each for its own
 * band: one looks for the best three neighbours, the other for the two longest bins anywhere. The
 * level of a single bin is a mean, while a sum of bins adds up the levels of its parts.
 */
#include "analysis/song/pitch_scores.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "analysis/spectral/semitone.h"

namespace velmora {
namespace {

// The tracks of one semitone, or of several.
struct PitchBin {
  double durationMs = 0.0;
  int count = 0;
  double level = 0.0;  // The mean of the tracks' first levels, weighted by their durations.

  // Needs at least one track, as an empty bin would give 0 / 0. Both scores rule out empty bins
  // before they call this.
  double MeanTrackMs() const { return durationMs / count; }
};

using PitchBins = std::array<PitchBin, kSemitoneCount>;
using Triad = std::span<const PitchBin, 3>;

PitchBins binBySemitone(std::span<const PeakTrack> tracks, FrequencyBand band, double stepMs) {
  PitchBins bins{};
  for (const PeakTrack& track : tracks) {
    if (!band.Encloses(track.meanFreq)) continue;
    PitchBin& bin = bins[freqToSemitone(track.meanFreq)];
    bin.durationMs += track.durationMs;
    // Until the loop below divides it, the level is a sum weighted by steps. At 10 ms a step, 100
    // ms at level 0.2 and 300 ms at 0.4 give 2 + 12 = 14, and 14 / 40 steps = 0.35.
    bin.level += track.durationMs / stepMs * track.level;
    ++bin.count;
  }
  for (PitchBin& bin : bins) {
    if (bin.durationMs > 0.0) bin.level /= bin.durationMs / stepMs;
  }
  return bins;
}

PitchBin sumOf(std::span<const PitchBin> bins) {
  PitchBin sum;
  for (const PitchBin& bin : bins) {
    sum = {sum.durationMs + bin.durationMs, sum.count + bin.count, sum.level + bin.level};
  }
  return sum;
}

// How much the three semitones differ in the mean length of their tracks.
double trackLengthSpread(Triad triad) {
  const double mean =
      (triad[0].MeanTrackMs() + triad[1].MeanTrackMs() + triad[2].MeanTrackMs()) / 3;
  double squares = 0.0;
  for (const PitchBin& bin : triad)
    squares += (bin.MeanTrackMs() - mean) * (bin.MeanTrackMs() - mean);
  return std::sqrt(squares / 3);
}

}  // namespace

double triadScoreOf(std::span<const PeakTrack> tracks, double stepMs, double songMs) {
  constexpr FrequencyBand kBand = {120.0, 700.0};
  constexpr double kTrackShareWeight = 3000.0;
  constexpr double kSpreadWeight = 10.0;

  const PitchBins bins = binBySemitone(tracks, kBand, stepMs);
  std::span<const PitchBin> best;
  double smallestSpread = songMs;
  for (std::size_t lowest = 0; lowest + Triad::extent <= bins.size(); ++lowest) {
    const Triad triad = std::span(bins).subspan(lowest).first<Triad::extent>();
    if (std::ranges::count(triad, 0, &PitchBin::count) > 0) continue;
    // The smallest spread is taken over every complete triad, so it may belong to another one than
    // the longest, which `best` holds.
    smallestSpread = std::min(smallestSpread, trackLengthSpread(triad));
    if (sumOf(triad).durationMs > sumOf(best).durationMs) best = triad;
  }
  if (best.empty()) return 0.0;

  const PitchBin total = sumOf(best);
  const double trackShare = static_cast<double>(total.count) / sumOf(bins).count;
  const auto [shortest, longest] = std::ranges::minmax(best, {}, &PitchBin::durationMs);
  // 100 when the three sound equally long; bins of 2000, 3000 and 4000 ms give 50.
  const double evenness = std::min(shortest.durationMs, songMs) * 100.0 / longest.durationMs;
  // A tenth of the tracks and a spread of 20 ms give 300 - 200 = 100. A spread above 30 ms would
  // make this negative, and the score then falls below 1.
  const double prominence = trackShare * kTrackShareWeight - smallestSpread * kSpreadWeight;
  return prominence / total.MeanTrackMs() * evenness * total.level + 1.0;
}

double pitchPairScoreOf(std::span<const PeakTrack> tracks, double stepMs, double songMs) {
  constexpr FrequencyBand kBand = {80.0, 1500.0};
  constexpr double kSecondWeight = 0.5;

  PitchBins bins = binBySemitone(tracks, kBand, stepMs);
  // After sorting, an index no longer tells the semitone; only durations, counts and levels matter
  // from here on.
  std::ranges::stable_sort(bins, std::greater(), &PitchBin::durationMs);
  const PitchBin& first = bins[0];
  const PitchBin& second = bins[1];
  if (second.count == 0) return 0.0;

  // The second semitone counts half: 60000 ms and 40000 ms in a song of 200000 ms give 80000 /
  // 200000 = 0.4.
  const double shareOfSong = (second.durationMs * kSecondWeight + first.durationMs) / songMs;
  const double meanTrackMs = sumOf(std::span(bins).first(2)).MeanTrackMs();
  return shareOfSong * meanTrackMs * (second.level * kSecondWeight + first.level);
}

}  // namespace velmora
