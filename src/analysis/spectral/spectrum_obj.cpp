/*
 * Sets up a spectrogram and fills it from a signal, one windowed transform per frame. Signal,
 * frame size and window come first; Compute or PickPeaks then sets the overlap, which decides the
 * step and so the number of frames. Both get their rows from MagnitudeSpectrum, but Compute keeps
 * all of them, while PickPeaks hands them on to the peak search. BinsOf and FramesLasting turn
 * hertz and milliseconds into bins and frames for the measuring methods.
 */
#include "analysis/spectral/spectrum_obj.h"

#include <algorithm>
#include <cmath>

#include "analysis/signal/sample_scale.h"
#include "analysis/spectral/fft_block.h"

namespace velmora {
namespace {

// Computes the magnitudes of any one frame of a spectrum's signal.
class MagnitudeSpectrum {
 public:
  // Only a view of the samples is kept, so the signal must outlive this object. Step and frame
  // size are read once, so both must be final by now.
  MagnitudeSpectrum(const SpectrumObj& spectrum, std::vector<double> window)
      : samples_(spectrum.signal()->samples().first(spectrum.signal()->frames())),
        step_(spectrum.step()),
        window_(std::move(window)),
        fft_(spectrum.frameSize()) {}

  // Leaves the row as it is when the signal ends within the frame.
  void Store(int frame, std::span<float> row) {
    const auto samples = samples_.subspan(frame * step_);
    if (samples.size() < window_.size()) return;
    const auto input = fft_.input();
    for (std::size_t i = 0; i < input.size(); ++i)
      input[i] = samples[i] * kSampleToUnit * window_[i];

    const auto& [re, im] = fft_.Transform(row.size());
    // A sine of amplitude 1 centred on a bin has a magnitude of half the frame size there, 512 for
    // 1024 samples; this factor brings it to 1.
    const double scale = 2.0 / static_cast<double>(input.size());
    for (std::size_t k = 0; k < row.size(); ++k) {
      row[k] = static_cast<float>(scale * std::sqrt(re[k] * re[k] + im[k] * im[k]));
    }
  }

 private:
  std::span<const std::int16_t> samples_;
  int step_;
  std::vector<double> window_;
  FftBlock fft_;
};

}  // namespace

SpectrumObj::SpectrumObj(int frameSize) {
  frameSize_ = frameSize;
  Reset();
}

SpectrumObj::SpectrumObj(const SignalObj& signal, int frameSize, WindowType window) {
  // The signal goes first because SetFrameSize needs it.
  SetSignal(signal);
  SetFrameSize(frameSize);
  SetWindowType(window);
}

void SpectrumObj::Reset() {
  signal_ = nullptr;
  sampleRate_ = 0;
  overlap_ = 0.0;
  windowType_ = WindowType::none;
  // The frame size survives a reset and fixes the row length, which is why the constructor sets it
  // before calling this.
  AllocateFrames(frameSize_ / 2 + 1, 0);
}

void SpectrumObj::SetSignal(const SignalObj& signal) {
  FrameAnalysisObj::SetSignal(signal);
  ReleaseSpectrum();
}

void SpectrumObj::SetFrameSize(int frameSize) {
  frameSize_ = frameSize;
  // The overlap is a fraction of the frame, so it is applied again once the size has changed.
  SetOverlap(overlap_);
  AllocateFrames(frameSize_ / 2 + 1, 0);
}

void SpectrumObj::Compute(double overlap, double maxHz) {
  SetOverlap(overlap);
  SetValuesPerFrame(frameSize_ / 2 + 1);
  // Clamped while still a double, so the infinite default becomes the last bin. With bins 20 Hz
  // wide, a maxHz of 100 gives bin 5 and rows of 6 values.
  const double lastBin = std::clamp(maxHz / binWidth(), 0.0, valuesPerFrame() - 1.0);
  AllocateRows(static_cast<int>(lastBin) + 1, FramesIn(signal_->frames()));
  MagnitudeSpectrum magnitudes(*this, MakeWindow());
  for (int frame = 0; frame < frameCount(); ++frame) magnitudes.Store(frame, GetFrame(frame));
}

FramePeaks SpectrumObj::PickPeaks(double overlap, float levelThreshold) {
  SetOverlap(overlap);
  // Leaves no frames held, so a spectrogram from an earlier Compute is gone after this.
  AllocateFrames(frameSize_ / 2 + 1, 0);
  return pickPeaksOfRows(*this, MagnitudeSpectrum(*this, MakeWindow()), FramesIn(signal_->frames()),
                         levelThreshold);
}

double SpectrumObj::OverlapForTempo(double bpm) const {
  constexpr double kMostOverlap = 0.8;
  constexpr double kOverlapInstead = 0.5;
  const double frameMs = frameSize_ * 1000.0 / sampleRate_;
  double stepsPerBeat = 2;
  while (60000.0 / (stepsPerBeat * bpm) > frameMs) stepsPerBeat *= 2;
  // At 120 bpm, 1024 samples at 22050 Hz last 46.4 ms; steps of 250, 125 and 62.5 ms are too long,
  // 31.25 ms fits, and the overlap is about 0.33. More than 0.8 arises only when half a beat is
  // already under a fifth of the frame.
  const double overlap = 1.0 - (60.0 * sampleRate_) / (frameSize_ * stepsPerBeat * bpm);
  return overlap > kMostOverlap ? kOverlapInstead : std::max(0.0, overlap);
}

PeakTrackObj SpectrumObj::BuildPeakTracks(float levelThreshold, float linkTolerance) const {
  // Works on the rows held now, so Compute must come first. No frames are skipped between linked
  // peaks.
  return {FramePeaks(*this, levelThreshold), linkTolerance};
}

SpectrumObj::Bins SpectrumObj::BinsOf(FrequencyBand band) const {
  const auto inRow = [this](double bin) {
    return static_cast<int>(std::clamp<double>(bin, 0, rowSize()));
  };
  const int first = inRow(band.loHz / binWidth());
  // One past the bin of hiHz: with bins 20 Hz wide, 100 to 200 Hz gives first 5, end 11 and a
  // count of 6. A band wholly above the row has a count of 0.
  const int end = inRow(std::trunc(band.hiHz / binWidth()) + 1);
  return {first, std::max(0, end - first)};
}

int SpectrumObj::FramesLasting(double ms) const {
  constexpr double kBeyondAnySong = 1e9;
  // Part of a frame is dropped: 100 ms at steps of 30 ms is 3 frames. The cap keeps the cast
  // within int and leaves callers room to add a first frame.
  return ms > 0.0 ? static_cast<int>(std::min(ms / stepMs_, kBeyondAnySong)) : 0;
}

}  // namespace velmora
