#pragma once

#include <optional>
#include <span>

#include "analysis/signal/range.h"
#include "analysis/spectral/frame_analysis_obj.h"
#include "analysis/spectral/peak_track_obj.h"

namespace velmora {

// Linear prediction, frame by frame: each row is the all-pole envelope of one window of samples,
// from 0 Hz up to half the sample rate. After SetSignal the settings may come in any order. The
// work is not throttled, but notices a quick shutdown.
class LpcObj final : public FrameAnalysisObj {
 public:
  // Order 100, windows of 512 samples, 512 envelope points, the whole signal.
  LpcObj();

  void SetSignal(const SignalObj& signal) override;
  void SetOrder(int order) { order_ = order; }
  void SetWindowLength(int samples);
  // The points of each envelope. Throws KestravError unless they are a power of two.
  void SetFrameSize(int points);
  void SetValuesPerFrame(int count) override { SetFrameSize(count); }

  // Both ends belong to the range; samples outside the signal read as 0.
  void SetSampleRange(int low, int high) { SetRange(Range(low, high)); }
  void SetTimeRange(float startFraction, float lengthSeconds);
  void SetRange(const Range& samples) { sampleRange_ = samples; }

  void Compute(double overlap);
  // What is left of the whole signal after prediction and, if asked for, the prediction itself.
  // Both are 0 where no window predicts: in the first `order` samples and after the last window.
  void Residual(SignalObj& error, SignalObj* prediction = nullptr);

  // The peaks that Compute would show, found without holding more than one frame at a time.
  FramePeaks PickPeaks(double overlap, float levelThreshold);
  PeakTrackObj BuildPeakTracks(float levelThreshold, float linkTolerance) const;

 private:
  class Envelopes;

  Range SampleRange() const { return sampleRange_.value_or(Range(0, signal_->frames())); }
  void ReadFrame(int start, std::span<const double> window, std::span<double> frame) const;

  int order_ = 100;
  std::optional<Range> sampleRange_;
};

}  // namespace velmora
