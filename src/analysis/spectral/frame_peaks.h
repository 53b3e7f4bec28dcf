#pragma once

#include <span>
#include <vector>

#include "analysis/spectral/frame_analysis_obj.h"

namespace velmora {

struct Peak {
  int bin;
  float height;  // The value of that bin.
  float level;   // The top of the parabola through it and its neighbours.
};

// The local maxima of each frame of a spectrum or envelope: all that tracking needs of it, in a
// small fraction of its memory.
class FramePeaks {
 public:
  // Over how many neighbours on each side a peak must stand.
  enum class TrackMode { oneNeighbour, twoNeighbours };

  // Takes the source's geometry, and the peaks above the threshold of what frames it holds.
  FramePeaks(const FrameAnalysisObj& source, float levelThreshold,
             TrackMode mode = TrackMode::twoNeighbours);

  // Appends a frame.
  void FindPeaks(std::span<const float> row);
  // What a higher threshold would have found.
  FramePeaks Above(float levelThreshold) const;

  int frameCount() const { return static_cast<int>(frameStarts_.size()) - 1; }
  // Frame after frame, and within a frame rising in frequency.
  std::span<const Peak> all() const { return peaks_; }
  // Where a frame's peaks begin in all(); that of frameCount() is the end.
  int FrameStart(int frame) const { return frameStarts_[frame]; }

  int binCount() const { return binCount_; }
  float FrequencyOf(int bin) const { return static_cast<float>(bin * binWidth_); }
  float stepMs() const { return stepMs_; }
  double signalMs() const { return signalMs_; }

 private:
  float levelThreshold_;
  TrackMode mode_;
  int binCount_;
  double binWidth_;
  float stepMs_;
  double signalMs_;
  std::vector<Peak> peaks_;
  std::vector<int> frameStarts_{0};
};

// The peaks of the rows that `rows.Store(frame, row)` makes one by one for an empty analyser.
template <typename Rows>
FramePeaks pickPeaksOfRows(const FrameAnalysisObj& analyser, Rows rows, int frames,
                           float levelThreshold) {
  FramePeaks peaks(analyser, levelThreshold);
  std::vector<float> row(analyser.valuesPerFrame());
  for (int frame = 0; frame < frames; ++frame) {
    rows.Store(frame, row);
    peaks.FindPeaks(row);
  }
  return peaks;
}

}  // namespace velmora
