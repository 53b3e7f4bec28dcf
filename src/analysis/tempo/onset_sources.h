#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/envelope/wave_peak_obj.h"
#include "analysis/spectral/spectrum_obj.h"
#include "analysis/tempo/bar_grid.h"

namespace velmora {

// Which source feeds each row of the bar patterns, and how sensitive the four of them are.
struct SourceSettings {
  bool useLowSpectral = false;
  double lowThreshold = 0.7;  // Low spectral onsets: the share of the band that must be active,
  double lowFloor = 0.006;    // and the magnitude that makes it so.
  double lowFactor = 1.4;     // Low peaks: how far they must stand above the smoothed envelope.

  bool useHighSpectral = false;
  double highThreshold = 0.05;  // High spectral onsets: the share of the band that must be active.
  LobeSettings lobes;           // Band events.
};

struct OnsetTally {
  int count = 0;
  double level = 0.0;  // The mean envelope at the onsets, 1 being full scale.
};

// One source's onsets laid over the bars: for each bar, bit k is set for an onset in sixteenth k.
struct OnsetRow {
  std::vector<std::uint32_t> bars;
  OnsetTally tally;
};

// Four ways to hear the drums of a song: in the spectrum and in the waveform, each for the bass and
// for the treble. Holds the envelopes and spectrograms that they need, so that trying another
// tempo or setting is cheap.
class OnsetSources {
 public:
  // `signal` is mono and outlives this object.
  explicit OnsetSources(const SignalObj& signal);
  OnsetSources(OnsetSources&&) = delete;

  OnsetRow LowSpectralRow(const BarGrid& bars, double threshold, double floor);
  OnsetRow LowPeakRow(const BarGrid& bars, double factor) const;
  OnsetRow HighSpectralRow(const BarGrid& bars, double threshold);
  OnsetRow BandEventRow(const BarGrid& bars, const LobeSettings& lobes);

 private:
  // Each is computed when it is first needed.
  const SpectrumObj& ComputeShortSpectrum();
  const SpectrumObj& ComputeLongSpectrum();

  const SignalObj& signal_;
  // First the bass, of which only the envelope is needed; then for good the band around 2 kHz.
  SignalObj filtered_;
  WavePeakObj lowPeaks_;
  WavePeakObj bandPeaks_;
  std::optional<SpectrumObj> shortSpectrum_;
  std::optional<SpectrumObj> longSpectrum_;
  std::optional<double> highOnsetsThreshold_;  // The threshold that gave `highOnsets_`.
  std::vector<double> highOnsets_;
};

}  // namespace velmora
