#include "analysis/spectral/spectrum_obj.h"

#include <algorithm>
#include <cmath>

#include "analysis/signal/sample_scale.h"
#include "analysis/spectral/fft_block.h"

namespace velmora {
namespace {

void windowFrame(std::span<const std::int16_t> samples, std::span<const double> window,
                 std::span<double> frame) {
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = samples[i] * kSampleToUnit * window[i];
}

void storeMagnitudes(const RealFft::Spectrum& spectrum, double scale, std::span<float> row) {
  for (std::size_t k = 0; k < row.size(); ++k) {
    const double power = spectrum.re[k] * spectrum.re[k] + spectrum.im[k] * spectrum.im[k];
    row[k] = static_cast<float>(scale * std::sqrt(power));
  }
}

}  // namespace

SpectrumObj::SpectrumObj(int frameSize) {
  frameSize_ = frameSize;
  Reset();
}

SpectrumObj::SpectrumObj(const SignalObj& signal, int frameSize, WindowType window) {
  SetSignal(signal);
  SetFrameSize(frameSize);
  SetWindowType(window);
}

void SpectrumObj::Reset() {
  signal_ = nullptr;
  sampleRate_ = 0;
  overlap_ = 0.0;
  windowType_ = WindowType::none;
  AllocateFrames(frameSize_ / 2 + 1, 0);
}

void SpectrumObj::SetSignal(const SignalObj& signal) {
  FrameAnalysisObj::SetSignal(signal);
  ReleaseSpectrum();
}

void SpectrumObj::SetFrameSize(int frameSize) {
  frameSize_ = frameSize;
  SetOverlap(overlap_);
  AllocateFrames(frameSize_ / 2 + 1, 0);
}

void SpectrumObj::Compute(double overlap, double maxHz) {
  SetOverlap(overlap);
  FftBlock fft(frameSize_);
  SetValuesPerFrame(frameSize_ / 2 + 1);
  const double lastBin = std::clamp(maxHz / binWidth(), 0.0, valuesPerFrame() - 1.0);
  AllocateRows(static_cast<int>(lastBin) + 1, FramesIn(signal_->frames()));
  if (signal_->frames() < frameSize_) return;

  const std::vector<double> window = MakeWindow();
  for (int frame = 0; frame < frameCount(); ++frame) {
    windowFrame(signal_->samples().subspan(frame * step_, frameSize_), window, fft.input());
    storeMagnitudes(fft.Transform(), 2.0 / frameSize_, GetFrame(frame));
  }
}

double SpectrumObj::OverlapForTempo(double bpm) const {
  constexpr double kMostOverlap = 0.8;
  constexpr double kOverlapInstead = 0.5;
  const double frameMs = frameSize_ * 1000.0 / sampleRate_;
  double stepsPerBeat = 2;
  while (60000.0 / (stepsPerBeat * bpm) > frameMs) stepsPerBeat *= 2;
  const double overlap = 1.0 - (60.0 * sampleRate_) / (frameSize_ * stepsPerBeat * bpm);
  return overlap > kMostOverlap ? kOverlapInstead : std::max(0.0, overlap);
}

PeakTrackObj SpectrumObj::BuildPeakTracks(float levelThreshold, float linkTolerance) const {
  return tracksOfProminentPeaks(*this, levelThreshold, linkTolerance);
}

SpectrumObj::Bins SpectrumObj::BinsOf(FrequencyBand band) const {
  const auto inRow = [this](double bin) {
    return static_cast<int>(std::clamp<double>(bin, 0, rowSize()));
  };
  const int first = inRow(band.loHz / binWidth());
  const int end = inRow(std::trunc(band.hiHz / binWidth()) + 1);
  return {first, std::max(0, end - first)};
}

int SpectrumObj::FramesLasting(double ms) const {
  constexpr double kBeyondAnySong = 1e9;
  return ms > 0.0 ? static_cast<int>(std::min(ms / stepMs_, kBeyondAnySong)) : 0;
}

}  // namespace velmora
