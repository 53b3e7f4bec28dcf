#pragma once

#include <span>
#include <vector>

#include "analysis/signal/range.h"
#include "analysis/spectral/frame_analysis_obj.h"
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

struct PeakTrackSettings {
  float levelThreshold = 0.0F;  // A peak must exceed it.
  float linkTolerance = 0.0F;   // Linked peaks lie closer than this in ln(frequency).
  int trackMode = 1;            // A peak must top this many neighbours on each side: 1 or 2.
  int maxGap = 0;               // Frames that a link may skip.
};

// Picks the local maxima in each row of a spectrum or envelope and links them into tracks. Once
// built, it needs neither the source nor its signal.
class PeakTrackObj {
 public:
  explicit PeakTrackObj(const PeakTrackSettings& settings) : settings_(settings) {}

  void Build(const FrameAnalysisObj& source);

  // By first frame, then by frequency.
  std::span<const PeakTrack> tracks() const { return tracks_; }
  // The tracks that last longer than minMs and whose mean frequency lies inside the band.
  std::vector<PeakTrack> NoteEvents(double minMs, FrequencyBand band) const;
  TrackSummary Summarize() const;
  // For each interval pattern, how much of the time the notes sounding in the band fit it.
  IntervalShares ScanIntervalPatterns(FrequencyBand band) const;

 private:
  float FrameTime(int frame) const;

  PeakTrackSettings settings_;
  std::vector<PeakTrack> tracks_;
  std::vector<int> peaksInFrame_;
  float stepMs_ = 0.0F;
  double signalMs_ = 0.0;
};

// The tracks of the peaks that stand out over two neighbours on each side.
PeakTrackObj tracksOfProminentPeaks(const FrameAnalysisObj& source, float levelThreshold,
                                    float linkTolerance);

}  // namespace velmora
