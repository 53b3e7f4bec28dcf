// The steps of the song analysis that measure loudness.

#include "analysis/signal/butterworth_filter.h"
#include "analysis/song/song_obj.h"

namespace velmora {

// Measures in frames that follow the tempo, which is why it asks for the tempo through
// DeterminedTempo: that runs the tempo step first when needed.
void SongObj::AnalyzeBarPeaks() {
  constexpr int kLongestOrdinaryEndingBars = 4;
  constexpr int kHalfBarsPerBlock = 8;
  const double barMs = BarGrid{.tempo = DeterminedTempo().tempo()}.BarMs();

  WavePeakObj peaks(*this);
  peaks.Configure(barMs, WindowType::none, /*overlap=*/0.0);
  results_.fadeOutFrames = peaks.FadeOutFrames(kLongestOrdinaryEndingBars);

  // From here the frames are half bars. The fade-out is counted in whole bars, so it has to be
  // read before this change.
  peaks.Configure(barMs / 2, WindowType::none, /*overlap=*/0.0);
  // Eight frames of half a bar make blocks of four bars.
  const LevelStepSummary steps = peaks.LevelSteps(kHalfBarsPerBlock);
  results_.barLowestLevelDb = steps.lowestLevelDb;
  results_.barLevelSteps = steps.stepSum;
}

void SongObj::AnalyzeWaveform() {
  constexpr double kFrameMs = 60.0;
  WavePeakObj peaks(*this);
  peaks.Configure(kFrameMs, WindowType::none, /*overlap=*/0.0);
  // Events come before the statistics, whose summary includes an event rate.
  peaks.DetectEvents();
  results_.waveform = peaks.WaveformStatistics(peaks.ActiveWindow());
  results_.maxEnvelope = peaks.maxEnvelope();
}

void SongObj::AnalyzeLowBand() {
  constexpr double kEdgeHz = 150.0;
  constexpr double kFrameMs = 250.0;

  // The filter works on the samples of a clone, so the steps that follow still find the full band
  // in the song.
  SignalObj bass = Clone();
  ButterworthFilter filter;
  filter.Bind(*this, bass.samples());
  filter.LowPass(kEdgeHz, 0.0);

  WavePeakObj peaks(bass);
  peaks.Configure(kFrameMs, WindowType::none, /*overlap=*/0.0);
  results_.lowBandLevelDb = peaks.MeanEnvelopeDb(peaks.ActiveWindow());
}

void SongObj::AnalyzeSpectrum() {
  SpectrumObj spectrum(*this, Scaled(512), WindowType::hamming);
  spectrum.Compute(/*overlap=*/0.0);
  results_.spectrum = spectrum.ComputeStatistics();
}

// Uses the frame size, window and overlap of AnalyzeSpectrum, so the levels can be compared with
// the song's. Each call computes the spectrum anew, so pass all ranges at once.
std::vector<SegmentLevels> SongObj::SegmentSpectrumStats(
    std::span<const Range> sampleRanges) const {
  SpectrumObj spectrum(*this, Scaled(512), WindowType::hamming);
  spectrum.Compute(/*overlap=*/0.0);
  return spectrum.SegmentStatistics(sampleRanges);
}

}  // namespace velmora
