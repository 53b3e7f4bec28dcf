/*
 * Keeps the values of a signal's time frames as rows in one block, and converts between
 * milliseconds, frames and places in that block. Setting up follows an order: the signal gives the
 * rate, the step needs the rate, and the frame count needs the step and the frame size. The rows
 * can then be read by time, subtracted, copied or folded into fewer bands.
 */
#include "analysis/spectral/frame_analysis_obj.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

#include "core/error.h"

namespace velmora {
namespace {

constexpr double kFoldedTopHz = 8000.0;

// The bin after the last of each band.
std::vector<std::size_t> foldedBandEnds(int bands, double splitHz, double binWidth,
                                        std::size_t bins) {
  const int half = bands / 2;
  std::vector<std::size_t> ends;
  std::size_t bin = 0;
  double edge = 0.0;
  for (int band = 0; band < bands; ++band) {
    // Half the bands share the range below the split, the others the range up to 8000 Hz. Eight
    // bands split at 1000 Hz have edges at 250, 500, 750 and 1000, then every 1750 Hz up to 8000.
    edge += (band < half ? splitHz : kFoldedTopHz - splitHz) / half;
    while (bin < bins && static_cast<double>(bin) * binWidth < edge) ++bin;
    // When the bins run out below an edge, the remaining bands get equal ends and are empty.
    ends.push_back(bin);
  }
  return ends;
}

}  // namespace

void FrameAnalysisObj::SetSignal(const SignalObj& signal) {
  // Only a pointer is kept, so the signal must outlive any later allocation of rows, which asks it
  // for spare memory.
  signal_ = &signal;
  sampleRate_ = signal.sampleRate();
}

void FrameAnalysisObj::SetStep(int step) {
  if (sampleRate_ == 0) throw KestravError("SetStep:programming error:Rate");
  if (step <= 0) throw KestravError("SetStep:programming error:Step");
  step_ = step;
  stepMs_ = step * 1000.0 / sampleRate_;
}

void FrameAnalysisObj::SetOverlap(double overlap) {
  // The step is cut to whole samples: a frame of 1024 with an overlap of 0.3 gives 716.8, so 716.
  // An overlap of 1 gives step 0 and throws, leaving the old overlap in place.
  SetStep(static_cast<int>((1.0 - overlap) * frameSize_));
  overlap_ = overlap;
}

int FrameAnalysisObj::FramesIn(int samples) const {
  // Only whole frames count: 1000 samples with frames of 512 and a step of 256 give 488 / 256 + 1
  // = 2, and the last 232 samples are left out.
  return std::max(0, (samples - frameSize_) / step_ + 1);
}

std::span<float> FrameAnalysisObj::AllocateFrames(int valuesPerFrame, int frames) {
  valuesPerFrame_ = valuesPerFrame;
  AllocateRows(valuesPerFrame, frames);
  return values_;
}

void FrameAnalysisObj::AllocateRows(int rowSize, int frames) {
  // The old rows go first, so that old and new ones need not fit in memory together. The frame
  // count stays 0 until the new block exists, even if allocating it throws.
  ReleaseFrames();
  frames = std::max(0, frames);
  rowSize_ = rowSize;
  values_ =
      SpareVector<float>(RowStart(frames), signal_ != nullptr ? signal_->spareMemory() : nullptr);
  frameCount_ = frames;
}

void FrameAnalysisObj::ReleaseFrames() {
  values_ = SpareVector<float>();
  frameCount_ = 0;
}

float FrameAnalysisObj::GetValueAt(double ms, int k) const {
  const double frame = ms / stepMs_;
  // The cast cuts toward zero, so a time less than one step before the start still reads frame 0.
  // With a step of 10 ms, -5 gives frame 0 and 25 gives frame 2.
  return frame > -1.0 && frame < frameCount_ && frameCount_ > 0
             ? GetValue(static_cast<int>(frame), k)
             : 0.0F;
}

int FrameAnalysisObj::FrameStartingAt(double ms) const {
  // Keeps a frame's own time from falling into the frame before by rounding.
  constexpr double kRoundingAllowance = 0.0001;
  const double frame = ms / stepMs_ + kRoundingAllowance;
  // Negative times give the first frame. Times past the end give the frame count, which GetFrameAt
  // turns into no frame.
  return frame < frameCount_ ? static_cast<int>(std::max(0.0, frame)) : frameCount_;
}

std::optional<FrameAnalysisObj::TimedFrame> FrameAnalysisObj::GetFrameAt(double ms) const {
  const int frame = FrameStartingAt(ms);
  if (frame == frameCount_) return std::nullopt;
  // The time returned is the frame's own start, not the time asked for: 25 ms at a step of 10 ms
  // gives 20.
  return TimedFrame{frame * stepMs_, GetFrame(frame)};
}

void FrameAnalysisObj::Subtract(const FrameAnalysisObj& other) {
  // Values are matched by their place in the block, so frames line up only when both objects have
  // the same row size. Values beyond the shorter block stay as they are.
  const std::size_t common = std::min(values_.size(), other.values_.size());
  for (std::size_t i = 0; i < common; ++i) values_[i] -= other.values_[i];
}

void FrameAnalysisObj::CopyValues(const FrameAnalysisObj& other) {
  std::copy_n(other.values_.begin(), std::min(values_.size(), other.values_.size()),
              values_.begin());
}

// Takes over sizes and timing and allocates rows to match, but copies no values; CopyValues does
// that. The signal is set first because the allocation draws on its spare memory.
void FrameAnalysisObj::CopyLayout(const FrameAnalysisObj& other) {
  signal_ = other.signal_;
  frameSize_ = other.frameSize_;
  step_ = other.step_;
  stepMs_ = other.stepMs_;
  overlap_ = other.overlap_;
  sampleRate_ = other.sampleRate_;
  SetValuesPerFrame(other.valuesPerFrame_);
  AllocateRows(other.rowSize(), other.frameCount_);
}

void FrameAnalysisObj::FillTestPattern(TestPattern pattern) {
  constexpr std::size_t kPeriod = 16;
  // The default seed makes the noise the same on every call.
  std::minstd_rand random;
  const auto valueAt = [&](std::size_t frame, std::size_t k) {
    if (pattern == TestPattern::noise) return std::generate_canonical<float, 24>(random);
    const bool on =
        pattern == TestPattern::pulses ? frame % kPeriod == 0 : k > 0 && k % kPeriod == 0;
    return on ? 1.0F : 0.0F;
  };
  for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = valueAt(i / rowSize_, i % rowSize_);
}

std::vector<double> FrameAnalysisObj::MakeHammingWindow() const {
  std::vector<double> window(frameSize_);
  for (int i = 0; i < frameSize_; ++i) {
    // The window rises from 0.08 at the first sample to its peak in the middle and falls back to
    // 0.08 at the last.
    window[i] = 0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / (frameSize_ - 1));
  }
  return window;
}

std::vector<double> FrameAnalysisObj::MakeWindow() const {
  if (windowType_ == WindowType::hamming) return MakeHammingWindow();
  std::vector<double> flat(frameSize_, 1.0);
  return flat;
}

void FrameAnalysisObj::ReSample(int bands, bool lowRange) {
  const double splitHz = lowRange ? 1000.0 : 4000.0;
  const int half = bands / 2;
  // Bins no wider than a lower band ensure that each of those bands can hold one: 40 bands split
  // at 1000 Hz need bins of at most 50 Hz. Testing `half` first keeps the division from meeting 0.
  if (half < 1 || bands >= valuesPerFrame_ || binWidth() > splitHz / half) {
    throw KestravError("Oversampling not supported in ReSample");
  }

  const auto bandEnds = foldedBandEnds(bands, splitHz, binWidth(), rowSize_);
  SpareVector<float> folded;
  folded.reserve(static_cast<std::size_t>(frameCount_) * bands);
  for (int frame = 0; frame < frameCount_; ++frame) {
    const auto row = GetFrame(frame);
    std::size_t bin = 0;
    for (const std::size_t end : bandEnds) {
      float highest = 0.0F;
      // `bin` runs on from band to band, so no bin is used twice. A band keeps its highest value,
      // not a sum, and an empty band gives 0.
      for (; bin < end; ++bin) highest = std::max(highest, row[bin]);
      folded.push_back(highest);
    }
  }
  // The row size may change only now, since GetFrame reads the old rows throughout the loop.
  values_ = std::move(folded);
  rowSize_ = bands;
  SetValuesPerFrame(bands);
}

}  // namespace velmora
