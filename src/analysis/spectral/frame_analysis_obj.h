#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/signal/signal_obj.h"

namespace velmora {

enum class WindowType { none, triangle, hamming };

enum class TestPattern { harmonicComb, pulses, noise };

// The base of every analyser that cuts a mono signal into frames and keeps a row of floats for
// each. SetSignal comes first; the signal must stay alive and unchanged while the analyser reads
// it.
class FrameAnalysisObj {
 public:
  struct TimedFrame {
    double ms;
    std::span<const float> values;
  };

  virtual ~FrameAnalysisObj() = default;

  virtual void SetSignal(const SignalObj& signal);
  virtual void SetValuesPerFrame(int count) { valuesPerFrame_ = count; }
  // Throws KestravError without a signal, or for a step that is not positive.
  void SetStep(int step);
  void SetWindowType(WindowType type) { windowType_ = type; }

  const SignalObj* signal() const { return signal_; }
  int sampleRate() const { return sampleRate_; }
  int frameSize() const { return frameSize_; }
  int step() const { return step_; }
  double stepMs() const { return stepMs_; }
  double overlap() const { return overlap_; }
  int frameCount() const { return frameCount_; }
  int valuesPerFrame() const { return valuesPerFrame_; }
  // The Hz between two values of a row. For a spectrum of N points that is rate / (N + 2), not
  // rate / N: stored fingerprints and analyses depend on it.
  double binWidth() const { return sampleRate_ / (2.0 * valuesPerFrame_); }

  // Replaces the matrix by zeros; a negative frame count gives none.
  std::span<float> AllocateFrames(int valuesPerFrame, int frames);
  // The whole matrix, row after row.
  std::span<float> values() { return values_; }
  std::span<const float> values() const { return values_; }
  // The frame must exist.
  std::span<float> GetFrame(int frame) { return values().subspan(RowStart(frame), rowSize_); }
  std::span<const float> GetFrame(int frame) const {
    return values().subspan(RowStart(frame), rowSize_);
  }
  float GetValue(int frame, int k) const { return values_[RowStart(frame) + k]; }
  // 0 at a time that no frame covers.
  float GetValueAt(double ms, int k) const;
  std::optional<TimedFrame> GetFrameAt(double ms) const;

  // These two cover as many values as both matrices hold.
  void Subtract(const FrameAnalysisObj& other);
  void CopyValues(const FrameAnalysisObj& other);
  // Takes over the other's signal and geometry, with a matrix of zeros.
  void CopyLayout(const FrameAnalysisObj& other);
  void FillTestPattern(TestPattern pattern);

  // Folds every row, a magnitude spectrum, into the maxima of `bands` bands up to 8 kHz: half of
  // them below 1 kHz (lowRange) or 4 kHz, half above. Throws KestravError when the bins are too
  // few or too wide for that.
  void ReSample(int bands, bool lowRange);

 protected:
  FrameAnalysisObj() = default;
  FrameAnalysisObj(FrameAnalysisObj&&) = default;
  FrameAnalysisObj& operator=(FrameAnalysisObj&&) = default;

  // Stores the overlap and sets the step that it gives at the current frame size.
  void SetOverlap(double overlap);
  // How many frames of the current size and step start in `samples` samples. A signal a little
  // short of one frame still has one, which stays zero.
  int FramesIn(int samples) const;
  // A matrix that keeps only the first rowSize values of each frame.
  void AllocateRows(int rowSize, int frames);
  // Frees the matrix, leaving no frames.
  void ReleaseFrames();
  int rowSize() const { return static_cast<int>(rowSize_); }
  // The frame that starts at or just before this time, held within 0..frameCount.
  int FrameStartingAt(double ms) const;
  std::vector<double> MakeHammingWindow() const;
  // That window when it is the chosen type, else all ones.
  std::vector<double> MakeWindow() const;

  const SignalObj* signal_ = nullptr;
  int sampleRate_ = 0;
  int frameSize_ = 0;
  int step_ = 0;
  double stepMs_ = 0.0;
  double overlap_ = 0.0;
  WindowType windowType_ = WindowType::none;

 private:
  std::size_t RowStart(int frame) const { return static_cast<std::size_t>(frame) * rowSize_; }

  SpareVector<float> values_;
  int valuesPerFrame_ = 0;
  std::size_t rowSize_ = 0;
  int frameCount_ = 0;
};

}  // namespace velmora
