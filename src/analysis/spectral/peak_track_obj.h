#pragma once

#include <span>
#include <vector>

#include "analysis/signal/range.h"
#include "analysis/spectral/frame_peaks.h"
#include "analysis/spectral/frequency_band.h"
#include "analysis/spectral/interval_pattern_table.h"

namespace velmora {

// A peak followed through the frames: a partial, a note or a formant. A peak that links to no other
// is a track of one.
struct PeakTrack {
  int frame = 0;  // Of the first peak, as are time, freq and level.
  float time = 0.0F;
  float freq = 0.0F;
  float level = 0.0F;
  float lastFreq = 0.0F;
  float meanFreq = 0.0F;
  float meanLevel = 0.0F;
  Range freqRange;
  Range levelRange;
  int peakCount = 1;
  double durationMs = 0.0;  // To the end of the last peak's step.
  bool harmonic = false;    // Sustained, and the first frame has a peak near a multiple of freq.

  bool sustained() const { return peakCount > 1; }
};

// All but the first count only the tracks longer than 200 ms.
struct TrackSummary {
  float peaksPerSecond = 0.0F;
  float tracksPerSecond = 0.0F;
  float meanTrackMs = 0.0F;
  float harmonicShare = 0.0F;
  float meanTrackSpan = 0.0F;  // Hz.
};

// Links the peaks of each frame to the nearest ones of the next, and so into tracks.
class PeakTrackObj {
 public:
  // Linked peaks lie closer than linkTolerance in ln(frequency), and at most maxGap frames are
  // skipped between them.
  PeakTrackObj(const FramePeaks& peaks, float linkTolerance, int maxGap = 0);

  // By first frame, then by frequency.
  std::span<const PeakTrack> tracks() const { return tracks_; }
  // The tracks that last longer than minMs and whose mean frequency lies inside the band.
  std::vector<PeakTrack> NoteEvents(double minMs, FrequencyBand band) const;
  TrackSummary Summarize() const;
  // For each interval pattern, how much of the time the notes sounding in the band fit it.
  IntervalShares ScanIntervalPatterns(FrequencyBand band) const;

 private:
  // Times are single precision, and which notes overlap depends on their rounding.
  float FrameTime(int frame) const { return static_cast<float>(frame) * stepMs_; }
  PeakTrack TrackStats(const FramePeaks& peaks, std::span<const int> next, int frame,
                       int head) const;

  std::vector<PeakTrack> tracks_;
  std::vector<bool> frameHasPeaks_;
  float stepMs_;
  double signalMs_;
};

}  // namespace velmora
