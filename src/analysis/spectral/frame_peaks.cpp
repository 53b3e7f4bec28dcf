/*
 * Reduces frames of values to their local maxima, kept in one flat list with an index of where
 * each frame begins. The constructor passes FindPeaks the rows that the source already holds,
 * later rows are appended in frame order, and Above filters the finished list without needing the
 * rows again.
 */
#include "analysis/spectral/frame_peaks.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kLowBinsWithoutPeak = 2;
constexpr int kHighBinsWithoutPeak = 4;

// The top of a parabola through three points. The peak must exceed both neighbours, which keeps
// the divisor below zero: 1, 3, 2 give an offset of 1/6 bin and a level of about 3.04.
float interpolatedLevel(double left, double peak, double right) {
  const double offset = 0.5 * (left - right) / (left - 2 * peak + right);
  return static_cast<float>(peak - (left - right) * offset * 0.25);
}

}  // namespace

FramePeaks::FramePeaks(const FrameAnalysisObj& source, float levelThreshold, TrackMode mode)
    : levelThreshold_(levelThreshold),
      mode_(mode),
      binCount_(source.valuesPerFrame()),
      binWidth_(source.binWidth()),
      stepMs_(static_cast<float>(source.stepMs())),
      signalMs_(source.signal() != nullptr ? source.signal()->lengthMs() : 0.0) {
  for (int frame = 0; frame < source.frameCount(); ++frame) FindPeaks(source.GetFrame(frame));
}

void FramePeaks::FindPeaks(std::span<const float> row) {
  const float threshold = levelThreshold_;
  const int reach = mode_ == TrackMode::twoNeighbours ? 2 : 1;
  const int end = static_cast<int>(row.size()) - kHighBinsWithoutPeak;
  // The margins keep c - 2 to c + 2 inside the row, so a row of six values or fewer yields
  // nothing. The comparison is strict: two equal adjacent maxima give no peak.
  for (int c = kLowBinsWithoutPeak; c < end; ++c) {
    if (row[c] > threshold &&
        row[c] > std::max({row[c - reach], row[c - 1], row[c + 1], row[c + reach]})) {
      peaks_.push_back({c, row[c], interpolatedLevel(row[c - 1], row[c], row[c + 1])});
    }
  }
  // Pushed even when the frame has no peaks, or frameCount() would miss it.
  frameStarts_.push_back(static_cast<int>(peaks_.size()));
}

FramePeaks FramePeaks::Above(float levelThreshold) const {
  FramePeaks higher = *this;
  higher.levelThreshold_ = levelThreshold;
  higher.peaks_.clear();
  for (int frame = 0; frame < frameCount(); ++frame) {
    for (int i = FrameStart(frame); i < FrameStart(frame + 1); ++i) {
      if (peaks_[i].height > levelThreshold) higher.peaks_.push_back(peaks_[i]);
    }
    // The copied index already has its full length, so entries are overwritten, not appended.
    higher.frameStarts_[frame + 1] = static_cast<int>(higher.peaks_.size());
  }
  return higher;
}

}  // namespace velmora
