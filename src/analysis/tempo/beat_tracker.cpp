/*
 * Steps through a song one bar at a time at an assumed tempo and checks whether the loudest
 * moments lie a bar apart. TrackTempo repeats this through TrackBeats for one whole tempo after
 * another and keeps the grid with the highest GridScore. The distances measured in that grid then
 * give a finer tempo, and its longest run gives the phase.
 */
#include "analysis/tempo/beat_tracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/analysis_controls.h"

namespace velmora {
namespace {

constexpr double kBeatToleranceMs = 50.0;
constexpr int kMaxGaps = 1;
constexpr int kRunWeight = 10;

}  // namespace

// Squaring favours unbroken runs: 5 bars in one run give 250, but runs of 3 and 2 bars give 90 +
// 40 = 130, before the small deduction.
int BeatGrid::GridScore() const {
  int score = 0;
  for (const BeatRun& run : runs) score += kRunWeight * run.count * run.count;
  return score - (static_cast<int>(runs.size()) + stretchesWithoutBeat) / 2;
}

BeatGrid BeatTracker::TrackBeats(double bpm) const {
  const BarGrid bars = {.tempo = bpm};
  const double barMs = bars.BarMs();
  const double durationMs = peaks_.signal()->lengthMs();

  BeatGrid grid;
  bool inRun = false;
  int gaps = 0;
  double ms = peaks_.FirstActiveTime();
  double previousPeakMs = ms;
  while (ms < durationMs) {
    const double peakMs = peaks_.FindPeakIn({ms, barMs}).timeMs;
    const double distanceMs = peakMs - previousPeakMs;
    previousPeakMs = peakMs;
    if (barMs - kBeatToleranceMs < distanceMs && distanceMs < barMs + kBeatToleranceMs) {
      if (!inRun) grid.runs.push_back({.startMs = ms});
      // A bridged miss counts as a bar, so a hit right after one adds 2.
      grid.runs.back().count += gaps + 1;
      grid.localTempos.push_back(bars.TempoOfBar(distanceMs));
      inRun = true;
      gaps = 0;
      // Stepping by the measured distance, not by `barMs`, lets the window follow peaks that drift
      // from `bpm`.
      ms += distanceMs;
    } else {
      // One miss leaves the run open; a second in a row ends it.
      if (inRun && ++gaps > kMaxGaps) {
        ++grid.stretchesWithoutBeat;
        inRun = false;
        gaps = 0;
      }
      ms += barMs;
    }
  }
  return grid;
}

TrackedTempo BeatTracker::TrackTempo() const {
  BeatGrid best = TrackBeats(kMinTempo);
  for (int bpm = kMinTempo + 1; bpm < kMaxTempo; ++bpm) {
    throwIfQuickShutdown();
    BeatGrid grid = TrackBeats(bpm);
    if (grid.GridScore() > best.GridScore()) best = std::move(grid);
  }

  // Any run outscores none, so without one the slowest tempo has stood.
  const double firstMs = peaks_.FirstActiveTime();
  if (best.runs.empty()) return {{.tempo = kMinTempo, .phaseMs = static_cast<int>(firstMs)}};

  BarGrid bars;
  // Each run was opened together with a local tempo, so the divisor is not 0 here.
  bars.tempo = std::accumulate(best.localTempos.begin(), best.localTempos.end(), 0.0) /
               static_cast<double>(best.localTempos.size());
  const BeatRun& longest = *std::ranges::max_element(best.runs, {}, &BeatRun::count);
  const TimeWindow run = {std::trunc(longest.startMs), longest.count * bars.BarMs()};
  bars.phaseMs = static_cast<int>(peaks_.FindPeakIn(run).timeMs);
  bars.RewindTo(firstMs);
  return {bars, best.GridScore()};
}

}  // namespace velmora
