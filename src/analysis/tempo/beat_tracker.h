#pragma once

#include <vector>

#include "analysis/envelope/wave_peak_obj.h"
#include "analysis/tempo/bar_grid.h"

namespace velmora {

// Bars in a row whose loudest moments lie one bar apart.
struct BeatRun {
  double startMs = 0.0;
  int count = 0;  // Bars, including single missed ones between two hits.
};

// How well a song's peaks keep one tempo.
struct BeatGrid {
  std::vector<BeatRun> runs;
  int stretchesWithoutBeat = 1;     // One before the first run, and one after each that broke off.
  std::vector<double> localTempos;  // From the distance of each hit to the peak before it.

  // Long runs score high; every break costs a little.
  int GridScore() const;
};

struct TrackedTempo {
  BarGrid bars;
  int gridScore = 0;
};

// Estimates a tempo by following the loudest moment from bar to bar.
class BeatTracker {
 public:
  // `peaks` is configured and outlives the tracker.
  explicit BeatTracker(const WavePeakObj& peaks) : peaks_(peaks) {}

  BeatGrid TrackBeats(double bpm) const;
  // Tries every whole tempo. The best one is refined by the distances measured, and the bars start
  // on the loudest moment of its longest run.
  TrackedTempo TrackTempo() const;

 private:
  const WavePeakObj& peaks_;
};

}  // namespace velmora
