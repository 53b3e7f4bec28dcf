/*
 * Fits a linear predictor to windows of the signal and turns its weights into envelopes, peaks or
 * a residual. Compute and PickPeaks share one path: ReadFrame scales and windows the samples,
 * LinearPredictor finds the weights, and storeEnvelope writes the row. Compute keeps the rows in
 * the matrix, which BuildPeakTracks reads afterwards, while PickPeaks reuses a single row.
 * Residual walks the whole signal whatever the range, with a step of its own.
 */
#include "analysis/spectral/lpc_obj.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "analysis/analysis_controls.h"
#include "analysis/signal/sample_scale.h"
#include "analysis/spectral/linear_predictor.h"
#include "core/error.h"

namespace velmora {
namespace {

constexpr int kDefaultLpcSize = 512;

// The model's magnitude response over the number of points. `fft` has twice as many.
void storeEnvelope(std::span<const float> coefficients, RealFft& fft, std::span<float> row) {
  const auto taps = fft.input();
  std::ranges::fill(taps, 0.0);
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    // Weight k belongs to a delay of k + 1 samples. Delays beyond the transform wrap round and add
    // up, which leaves the response at its sampled frequencies unchanged: with 64 taps, weight 63
    // lands on tap 0. The mask needs a power of two.
    taps[(k + 1) & (taps.size() - 1)] += coefficients[k];
  }
  const auto& response = fft.Transform();
  const float perPoint = 1.0F / static_cast<float>(row.size());
  for (std::size_t j = 0; j < row.size(); ++j) {
    const double re = 1.0 - response.re[j];
    const double im = response.im[j];
    // The inverse of the prediction error filter's magnitude. A silent frame has zero weights, so
    // its row is flat at 1 / points, not zero.
    row[j] = static_cast<float>(1.0 / std::sqrt(re * re + im * im)) * perPoint;
  }
}

// Each of the frame's last predicted.size() samples from those before it.
void predictSamples(std::span<const double> frame, std::span<const float> coefficients,
                    std::span<double> predicted) {
  std::ranges::fill(predicted, 0.0);
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    const double weight = coefficients[k];
    // Lies k + 1 samples before the first predicted one. At order 100, weight 0 starts at
    // frame[99] to predict frame[100].
    const double* earlier = &frame[coefficients.size() - 1 - k];
    for (std::size_t n = 0; n < predicted.size(); ++n) predicted[n] += weight * earlier[n];
  }
}

}  // namespace

// Computes the envelope of any one frame.
class LpcObj::Envelopes {
 public:
  explicit Envelopes(const LpcObj& lpc)
      : lpc_(lpc),
        window_(lpc.MakeWindow()),
        samples_(lpc.frameSize_),
        predictor_(lpc.frameSize_, lpc.order_),
        fft_(2 * lpc.valuesPerFrame()) {}

  void Store(int frame, std::span<float> row) {
    throwIfQuickShutdown();
    lpc_.ReadFrame(lpc_.SampleRange().LowInt() + frame * lpc_.step_, window_, samples_);
    storeEnvelope(predictor_.Predict(samples_), fft_, row);
  }

 private:
  const LpcObj& lpc_;
  std::vector<double> window_;
  std::vector<double> samples_;
  LinearPredictor predictor_;
  RealFft fft_;
};

LpcObj::LpcObj() {
  // Set directly, because SetStep throws while there is no signal.
  frameSize_ = kDefaultLpcSize;
  step_ = kDefaultLpcSize;
  SetFrameSize(kDefaultLpcSize);
}

void LpcObj::SetSignal(const SignalObj& signal) {
  FrameAnalysisObj::SetSignal(signal);
  // The old envelopes describe the former signal. A sample range set earlier stays in force.
  ReleaseFrames();
}

void LpcObj::SetWindowLength(int samples) {
  frameSize_ = samples;
  // The overlap is kept and the step derived anew from the new window length.
  SetOverlap(overlap_);
}

void LpcObj::SetFrameSize(int points) {
  if (points < 2 || !std::has_single_bit(static_cast<unsigned>(points))) {
    throw KestravError("LPC FrameSize must be power of 2");
  }
  // Records the row length and discards any rows, so Compute must run again after a change.
  AllocateFrames(points, 0);
}

void LpcObj::SetTimeRange(float startFraction, float lengthSeconds) {
  if (signal_ == nullptr) return;
  // The start is a fraction of the signal but the length is in seconds: at 44100 Hz, 0.5 and 2 s
  // in 441000 samples give 220500 to 308700.
  const double start = static_cast<double>(signal_->frames()) * startFraction;
  SetRange({start, start + static_cast<double>(sampleRate_) * lengthSeconds});
}

void LpcObj::Compute(double overlap) {
  if (signal_ == nullptr) return;
  SetOverlap(overlap);
  AllocateFrames(valuesPerFrame(), FramesIn(SampleRange().Count()));
  Envelopes envelopes(*this);
  for (int frame = 0; frame < frameCount(); ++frame) envelopes.Store(frame, GetFrame(frame));
}

FramePeaks LpcObj::PickPeaks(double overlap, float levelThreshold) {
  SetOverlap(overlap);
  // Peak picking starts with the rows that the analyser holds, so it must be empty here or old
  // frames would come before the new ones.
  ReleaseFrames();
  return pickPeaksOfRows(*this, Envelopes(*this), FramesIn(SampleRange().Count()), levelThreshold);
}

void LpcObj::Residual(SignalObj& error, SignalObj* prediction) {
  // A window predicts all but its first `order` samples, so this step makes the predicted
  // stretches meet without gap or overlap. With 512 and 100 the step is 412: the first window
  // predicts 100 to 511, the second 512 to 923. An order not below the window length makes SetStep
  // throw. The step stays changed afterwards.
  SetStep(frameSize_ - order_);
  error.CreateBuffer(signal_->frames(), sampleRate_, false);
  if (prediction != nullptr) prediction->CreateBuffer(signal_->frames(), sampleRate_, false);

  const std::vector<double> window = MakeWindow();
  std::vector<double> samples(frameSize_);
  std::vector<double> predicted(step_);
  LinearPredictor predictor(frameSize_, order_);
  for (int start = 0; start <= signal_->frames() - frameSize_; start += step_) {
    throwIfQuickShutdown();
    ReadFrame(start, window, samples);
    predictSamples(samples, predictor.Predict(samples), predicted);
    for (int n = 0; n < step_; ++n) {
      const int at = start + order_ + n;
      // Clamped before the cast, since converting a double outside the range of int is undefined.
      const auto expected = static_cast<int>(std::clamp(predicted[n] * kFullScale, -1e9, 1e9));
      error.samples()[at] = clipToSample(signal_->samples()[at] - expected);
      if (prediction != nullptr) prediction->samples()[at] = clipToSample(expected);
    }
  }
}

// Works on the matrix that Compute left, at the overlap used there; without rows there are no
// peaks to link.
PeakTrackObj LpcObj::BuildPeakTracks(float levelThreshold, float linkTolerance) const {
  return {FramePeaks(*this, levelThreshold), linkTolerance};
}

// The samples are rounded to single precision; only sums over them are double.
void LpcObj::ReadFrame(int start, std::span<const double> window, std::span<double> frame) const {
  constexpr auto kScale = static_cast<float>(kSampleToUnit);
  const auto samples = signal_->samples();
  const int end = std::min(frameSize_, signal_->frames() - start);
  std::ranges::fill(frame, 0.0);
  // Skips places before the signal, while `end` stops at its last sample; the rest keeps the
  // zeros. A start of -10 leaves frame[0] to frame[9] zero and puts sample 0 in frame[10].
  for (int i = std::max(0, -start); i < end; ++i) {
    frame[i] = static_cast<float>(static_cast<float>(samples[start + i]) * kScale * window[i]);
  }
}

}  // namespace velmora
