/*
 * Tests linear prediction at two levels: the solver for a single frame, and LpcObj, which runs
 * over a signal to give spectral envelopes or the residual that prediction misses. lpcOf sets
 * signal, order and window length before a test computes anything. Errors are expected for a frame
 * size that is not a power of 2 and for an order as long as the window.
 */
#include "analysis/spectral/lpc_obj.h"

#include <gmock/gmock.h>

#include "analysis/spectral/linear_predictor.h"
#include "core/error.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

LpcObj lpcOf(const SignalObj& signal, int order, int windowLength) {
  LpcObj lpc;
  lpc.SetSignal(signal);
  lpc.SetOrder(order);
  lpc.SetWindowLength(windowLength);
  return lpc;
}

TEST(LinearPredictor, SolvesTheNormalEquations) {
  // The last pair has an order above the frame size, so its lags from 5 upwards are zero and the
  // solver must still cope.
  for (const auto& [size, order] : {std::pair(800, 200), {1024, 7}, {5, 11}}) {
    const Samples samples = noiseSamples(1000, size);
    const std::vector<double> frame(samples.begin(), samples.end());
    std::vector<double> lags(order + 1);
    for (int lag = 0; lag <= order; ++lag) {
      for (int i = lag; i < size; ++i) lags[lag] += frame[i] * frame[i - lag];
    }

    LinearPredictor predictor(size, order);
    const auto weights = predictor.Predict(frame);
    for (int lag = 1; lag <= order; ++lag) {
      double predicted = 0.0;
      // The weight at k - 1 belongs to the sample k steps back. The weighted lags must reproduce
      // each lag from 1 to the order; dividing by lag 0 makes the tolerance relative to the
      // frame's energy.
      for (int k = 1; k <= order; ++k) predicted += weights[k - 1] * lags[std::abs(lag - k)];
      ASSERT_NEAR(predicted / lags[0], lags[lag] / lags[0], 1e-6) << order;
    }
  }
}

TEST(Lpc, EnvelopeIsFlatInSilenceAndPeaksAtATone) {
  // One sample short of two windows: the range ends one sample beyond the signal.
  const SignalObj signal =
      monoSignal(joinedSamples({Samples(4096), sineSamples(2756.25, 9000, 4095, 22050)}), 22050);
  LpcObj lpc = lpcOf(signal, 2, 4096);
  lpc.Compute(0.0);
  ASSERT_EQ(lpc.frameCount(), 2);
  EXPECT_THAT(lpc.GetFrame(0), testing::Each(1.0F / 512));
  const PeakTrackObj tracker = lpc.BuildPeakTracks(0.008F, 0.04F);
  ASSERT_EQ(tracker.tracks().size(), 1U);
  // The tone is an eighth of the sample rate, which falls exactly on a bin when the frame size is
  // a power of 2, so the frequency can be compared exactly.
  EXPECT_EQ(tracker.tracks()[0].freq, 2756.25F);

  EXPECT_THAT([&] { lpc.SetFrameSize(500); },
              testing::ThrowsMessage<KestravError>("LPC FrameSize must be power of 2"));
}

TEST(Lpc, ResidualIsWhatPredictionMisses) {
  const Samples tone = sineSamples(440, 20000, 2100, 22050);
  const SignalObj signal = monoSignal(tone, 22050);
  SignalObj error;
  SignalObj prediction;
  lpcOf(signal, 200, 800).Residual(error, &prediction);

  Samples covered = tone;
  // The first 200 samples lack a full history of the order's length, and nothing is written from
  // 2000 on. In between, error and prediction must add up to the tone exactly.
  std::fill_n(covered.begin(), 200, 0);
  std::fill(covered.begin() + 2000, covered.end(), 0);
  EXPECT_EQ(mixedSamples({samplesOf(error), samplesOf(prediction)}), covered);
  EXPECT_THAT(samplesOf(error), testing::Each(testing::AllOf(testing::Gt(-400), testing::Lt(400))));
  EXPECT_THROW(lpcOf(signal, 800, 800).Residual(error), KestravError);
}

TEST(Lpc, ResidualClips) {
  Samples samples(800, 30000);
  // Order 1 predicts close to the preceding 30000, so the error here is near -60000 and must stop
  // at the lowest 16-bit value instead of wrapping.
  samples[500] = -30000;
  SignalObj error;
  lpcOf(monoSignal(samples, 22050), 1, 800).Residual(error);
  EXPECT_EQ(error.samples()[500], -32768);
}

}  // namespace
}  // namespace velmora
