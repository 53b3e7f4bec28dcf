// The steps of the song analysis that rest on linear prediction.

#include "analysis/song/song_obj.h"
#include "analysis/spectral/lpc_obj.h"
#include "analysis/spectral/scaled_size.h"
#include "analysis/structure/audible_range.h"

namespace velmora {
namespace {

// Sizes are those at the analysis rate.
struct EnvelopeTracking {
  int order;
  int windowLength;
  int points;
  double overlap;
  float levelThreshold;
  float linkTolerance;
};

constexpr EnvelopeTracking kFormantTracking = {100, 4096, 512, 0.0, 0.008F, 0.04F};
// The higher order lets the envelope follow narrower peaks than the formant tracking does, and
// four times the points place them more finely.
constexpr EnvelopeTracking kNoteTracking = {340, 4096, 2048, 0.3, 0.005F, 0.04F};
constexpr EnvelopeTracking kResidualTracking = {60, 2048, 512, 0.0, 0.0015F, 0.02F};

// Sizes are scaled to the rate of the signal passed in, so the same settings serve the song and
// its residual. The level threshold drops weak peaks before the rest are linked into tracks.
PeakTrackObj trackEnvelopePeaks(const SignalObj& signal, const EnvelopeTracking& tracking) {
  LpcObj lpc;
  lpc.SetSignal(signal);
  lpc.SetOrder(scaledSize(tracking.order, signal.sampleRate()));
  lpc.SetWindowLength(scaledSize(tracking.windowLength, signal.sampleRate()));
  lpc.SetFrameSize(scaledSize(tracking.points, signal.sampleRate()));
  return {lpc.PickPeaks(tracking.overlap, tracking.levelThreshold), tracking.linkTolerance};
}

// Returns what remains of the signal once the part that can be predicted from preceding samples is
// taken away. The result is a signal of its own, which the caller can analyse like a song.
SignalObj predictionResidualOf(const SignalObj& signal) {
  LpcObj lpc;
  lpc.SetSignal(signal);
  lpc.SetOrder(scaledSize(200, signal.sampleRate()));
  lpc.SetWindowLength(scaledSize(800, signal.sampleRate()));
  SignalObj residual;
  lpc.Residual(residual);
  return residual;
}

}  // namespace

void SongObj::AnalyzeLpc() {
  results_.lpcTracks = trackEnvelopePeaks(*this, kFormantTracking).Summarize();
}

void SongObj::AnalyzeIntervals() {
  constexpr FrequencyBand kChordBand = {300.0, 1900.0};
  // The patterns are scanned once, and all three means are read from the same shares.
  const IntervalShares shares =
      trackEnvelopePeaks(*this, kNoteTracking).ScanIntervalPatterns(kChordBand);
  results_.intervalMean = IntervalPatternTable::Mean(shares);
  results_.intervalMeanLow = IntervalPatternTable::MinorMean(shares);
  results_.intervalMeanHigh = IntervalPatternTable::MajorMean(shares);
}

// Looks at the residual in three ways: its envelope, the peaks of its own prediction envelope and
// its plain spectrum. The first two and a share from the third combine into one level.
void SongObj::AnalyzeResidual() {
  constexpr double kFrameMs = 20.0;
  constexpr FrequencyBand kNoiseBand = {30.0, 8000.0};
  constexpr double kNoiseLevel = 0.001;

  const SignalObj residual = predictionResidualOf(*this);
  WavePeakObj peaks(residual);
  peaks.Configure(kFrameMs, WindowType::none, /*overlap=*/0.0);
  const double meanLevel = peaks.MeanEnvelope(peaks.ActiveWindow());
  results_.residualDeviation = peaks.EnvelopeStdDev(peaks.ActiveWindow());

  const double trackSpan =
      trackEnvelopePeaks(residual, kResidualTracking).Summarize().meanTrackSpan;

  SpectrumObj spectrum(residual, Scaled(512), WindowType::none);
  spectrum.Compute(/*overlap=*/0.0);
  // The range comes from the song itself, not from the residual. BandShare takes a start and a
  // length, hence the subtraction below.
  const Range audible = audibleRange(*this);
  const double noisyShare =
      spectrum.BandShare(audible.Low(), audible.High() - audible.Low(), kNoiseBand, kNoiseLevel);
  // A mean level of 0.02, a span of 4 and a share of 0.5 give 0.0025; a wider span lowers the
  // result. Without any span the level is 0, which avoids a division by zero.
  results_.residualLevel = trackSpan > 0.0 ? meanLevel / trackSpan * noisyShare : 0.0;

  // Reuses the spectrum computed for the noisy share, so the centroids describe the same frames.
  const SpectrumStatistics statistics = spectrum.ComputeStatistics();
  results_.residualCentroid = statistics.meanCentroid;
  results_.residualCentroidDeviation = statistics.centroidDeviation;
}

}  // namespace velmora
