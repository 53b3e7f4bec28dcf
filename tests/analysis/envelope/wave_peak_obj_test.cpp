/*
 * Checks WavePeakObj on small signals whose results can be worked out by hand. Most tests draw an
 * envelope through DrawnEnvelope, which holds each level for exactly one frame, so that frame
 * numbers and times follow from the list of levels. The others build their samples directly, where
 * frame sizes, short signals or the shape of single waves matter. Detection tests call
 * DetectEvents before they read the events.
 */
#include "analysis/envelope/wave_peak_obj.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/signal_builder.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using Shape = EnvelopePeak::Shape;

// A detector whose envelope is `levels`, one frame every 100 ms.
struct DrawnEnvelope {
  explicit DrawnEnvelope(const std::vector<int>& levels) : signal(held(levels)), peaks(signal) {
    peaks.Configure(100.0, WindowType::none, 0.0);
  }
  static SignalObj held(const std::vector<int>& levels) {
    Samples samples;
    // At 1000 samples a second, 100 samples last 100 ms, which is one frame without overlap. The
    // RMS of a constant stretch is the level itself.
    for (const int level : levels) samples.insert(samples.end(), 100, level);
    return monoSignal(samples, 1000);
  }

  // Must stay before peaks, which is constructed from it: members are initialised in the order of
  // their declaration.
  SignalObj signal;
  WavePeakObj peaks;
};

TEST(WavePeak, EnvelopeIsTheRmsOfEachFrame) {
  const SignalObj signal = monoSignal(Samples(22050, -100), 22050);
  WavePeakObj peaks(signal);
  peaks.Configure(60.0, WindowType::none, 0.5);
  // 60 ms at 22050 Hz are 1323 samples, and half of that, 661.5, is cut to a step of 661. After
  // the first frame (22050 - 1323) / 661 = 31.4 leaves room for 31 more.
  EXPECT_EQ(peaks.frameSize(), 1323);
  EXPECT_EQ(peaks.step(), 661);
  EXPECT_EQ(peaks.frameCount(), 32);
  EXPECT_THAT(peaks.envelope(), Each(100.0F));
  EXPECT_THAT(peaks.smoothEnvelope(), Each(100.0F));
}

TEST(WavePeak, TriangleWindowPeaksInTheMiddleOfOddAndEvenFrames) {
  const SignalObj signal = monoSignal(noiseSamples(32767, 500), 1000);
  WavePeakObj peaks(signal);
  for (const int size : {100, 101}) {
    // At 1000 Hz a millisecond is one sample, and the extra half is cut off, so the frames hold
    // 100 and 101 samples.
    peaks.Configure(size + 0.5, WindowType::triangle, 0.6);
    for (int frame = 0; frame < peaks.frameCount(); ++frame) {
      const auto samples = signal.samples().subspan(frame * peaks.step());
      double sum = 0.0;
      // The weight is 1 at sample 50 and 0 at sample 0 for both sizes. The sum is divided by the
      // frame size and not by the sum of the weights.
      for (int i = 0; i < size; ++i) sum += (1 - std::abs(i - 50) / 50.0) * samples[i] * samples[i];
      EXPECT_FLOAT_EQ(peaks.envelope()[frame], std::sqrt(sum / size));
    }
  }
}

TEST(WavePeak, SmoothingDoublesItsRateThreeTimesAfterSilence) {
  // Each step moves by the rate times the distance to the new level: 0.04 * 1000 = 40, then 40 +
  // 0.08 * 960 = 116.8, then 116.8 + 0.16 * 883.2 = 258.112.
  const DrawnEnvelope drawn({0, 0, 1000, 1000, 1000, 1000});
  // The rates are 0.04, 0.08, 0.16 and 0.16.
  EXPECT_THAT(drawn.peaks.smoothEnvelope(),
              ElementsAre(0, 0, 40, FloatNear(116.8, 1e-3), FloatNear(258.112, 1e-3),
                          FloatNear(376.814, 1e-3)));
}

TEST(WavePeak, FindsTheHighestPointOfAWindow) {
  // Frame times are multiples of 100 ms, so the 900 stands at 200 ms. Windows are given as start
  // and length.
  const DrawnEnvelope drawn({100, 200, 900, 500, 300, 400, 800});
  const WavePeakObj& peaks = drawn.peaks;
  EXPECT_THAT(peaks.FindPeakIn({0, 450}), FieldsAre(200, 900, Shape::summit));
  // A peak has to exceed the limit, not just reach it. Without one the time is -1, while the
  // height found is still reported.
  EXPECT_THAT(peaks.FindPeakIn({0, 450}, 900), FieldsAre(-1, 900, Shape::summit));
  EXPECT_THAT(peaks.FindPeakIn({0, 450}, WavePeakObj::kAboveSmoothed, 9.0).timeMs, -1);
  // Halfway between 900 at 200 ms and 500 at 300 ms the envelope is 700. In the next case the line
  // from 400 at 500 ms to 800 at 600 ms, followed back to 450 ms, gives 200.
  EXPECT_THAT(peaks.FindPeakIn({250, 200}), FieldsAre(250, 700, Shape::falling));
  // The closing slope too is read at the window's start.
  EXPECT_THAT(peaks.FindPeakIn({450, 100}), FieldsAre(550, 200, Shape::rising));
  // Starts after the last frame time, 600 ms.
  EXPECT_THAT(peaks.FindPeakIn({601, 500}), FieldsAre(-1, 0, Shape::none));
  // The frame that begins at 300 ms is still under way at 350 ms, so its 500 counts.
  EXPECT_EQ(peaks.MaxEnvelopeIn({350, 150}), 500);
  EXPECT_EQ(peaks.CountEnvelopePeaks(1.5), 1);
}

TEST(WavePeak, StatisticsCoverTheActiveWindowOfAShortEnvelope) {
  const DrawnEnvelope drawn({0, 100, 300, 200, 1000, 0});
  EXPECT_THAT(drawn.peaks.ActiveWindow(), FieldsAre(100, 300));
  const WaveformSummary summary = drawn.peaks.WaveformStatistics(drawn.peaks.ActiveWindow());
  EXPECT_EQ(summary.meanEnvelope, 200);
  // The deviations from 200 are -100, 100 and 0. Their squares are divided by 2, one less than the
  // number of frames, which gives 100 and not 81.6.
  EXPECT_EQ(summary.envelopeStdDev, 100);
  EXPECT_EQ(summary.medianEnvelope, 150);
  EXPECT_EQ(summary.envelopeRange, 100);
  EXPECT_NEAR(summary.levelDb, -37.5, 0.05);
  // The decibels are averaged, not the levels, and are relative to 32768. The silent frame enters
  // as level 1, at -90.31 dB.
  EXPECT_NEAR(drawn.peaks.MeanEnvelopeDb({0, 200}), (-90.31 - 50.31) / 2, 0.01);
  EXPECT_EQ(drawn.peaks.MeanEnvelope({400, 300}), 0) << "reaches past the end";
}

TEST(WavePeak, SignalShorterThanAFrameMeasuresAsSilence) {
  // A frame needs 100 samples here, so 99 is the longest signal that is still too short.
  for (const int samples : {1, 99}) {
    const SignalObj signal = monoSignal(Samples(samples, 1000), 1000);
    WavePeakObj peaks(signal);
    peaks.Configure(100.0, WindowType::none, 0.5);
    // Each also accepts an empty envelope, so this does not fix the number of frames.
    EXPECT_THAT(peaks.envelope(), Each(0.0F));
    EXPECT_EQ(peaks.WaveformStatistics(peaks.ActiveWindow()).medianEnvelope, 0);
    EXPECT_EQ(peaks.FindPeakIn({0, 1000}).timeMs, -1);
    EXPECT_EQ(peaks.FadeOutFrames(0), 0);
  }
}

TEST(WavePeak, FadeOutSurvivesOneBreak) {
  const auto fade = [](const std::vector<int>& levels) {
    return DrawnEnvelope(levels).peaks.FadeOutFrames(4);
  };
  EXPECT_EQ(fade({9, 9, 9, 8, 7, 6, 5, 4, 0, 0}), 5);
  // From the second 9 on there are five falls, and the repeated 7 is the break between them. The
  // next envelope has four falls and gives 0.
  EXPECT_EQ(fade({9, 1, 9, 8, 7, 7, 6, 5, 4}), 5);
  EXPECT_EQ(fade({9, 9, 9, 8, 7, 6, 5}), 0);
  EXPECT_EQ(fade({1, 2, 3, 4, 5, 6, 7}), 0);
}

TEST(WavePeak, LevelStepsSumTheChangesBetweenBlocks) {
  // One is added to a level before the logarithm, so these come out as 60, 40 and 80 dB. The steps
  // between them are 20 and 40.
  std::vector<int> levels(10, 999);
  levels.resize(20, 99);
  levels.resize(30, 9999);
  const LevelStepSummary steps = DrawnEnvelope(levels).peaks.LevelSteps(2);
  EXPECT_NEAR(steps.lowestLevelDb, 40, 1e-9);
  EXPECT_NEAR(steps.stepSum, (20 + 40) / 128.0, 1e-9);
  // A steady envelope gives 0 for the lowest level as well, although it stands at 60 dB.
  EXPECT_THAT(DrawnEnvelope(std::vector(30, 999)).peaks.LevelSteps(2), FieldsAre(0, 0));
}

TEST(WavePeak, OnsetsAreLoudSlowHalfWavesAfterQuiet) {
  const auto hum = sineSamples(100, 500, 10000, 20000);
  const auto burst = [](double hz, double level) { return sineSamples(hz, level, 2000, 20000); };
  const SignalObj signal = monoSignal(
      joinedSamples({hum, burst(100, 20000), hum, burst(100, 15000), hum, burst(100, 17000),
                     sineSamples(2000, 500, 10000, 20000), burst(2000, 20000)}),
      20000);
  WavePeakObj peaks(signal);
  peaks.DetectEvents();
  // A 100 Hz wave reaches its crest after 2.5 ms, and the bursts start at 500, 1100 and 1700 ms.
  // The one of level 15000 and the one at 2000 Hz yield no event.
  EXPECT_THAT(peaks.events(), ElementsAre(FieldsAre(502.5, 20000), FieldsAre(1702.5, 17000)));
  // The signal lasts 2.4 s, which is 0.24 of the 10 s that the rate refers to.
  EXPECT_DOUBLE_EQ(peaks.EventRate(10.0), 2 / 0.24);
  // The events lie exactly on the two ends of this window, 502.5 and 1702.5 ms, and one of them
  // counts.
  EXPECT_EQ(peaks.CountEventsIn({502.5, 1200}), 1);
}

TEST(WavePeak, LobeEventsAreSteepCrestsWellApart) {
  Samples samples(3000);
  // At 1000 Hz a sample's position is also its time in milliseconds, so the 9000 of the first wave
  // lies at 502.
  const auto put = [&](int at, const Samples& wave) { std::ranges::copy(wave, &samples[at]); };
  put(500, {900, -1, 9000, 0, 10, -1, 50, -1});  // The zero does not end the lobe.
  put(600, {9000, -1, 50, -1});                  // Too soon after the first.
  put(1000, {4000, -1, 9000, -1, 50, -1});       // Rises too gently.
  put(2000, {8000, -1, 50, -1});
  const SignalObj signal = monoSignal(samples, 1000);
  WavePeakObj peaks(signal, FilterKind::bandPass);
  peaks.Configure(100.0, WindowType::none, 0.0);
  peaks.DetectEvents();
  EXPECT_THAT(peaks.events(), ElementsAre(FieldsAre(502, 9000), FieldsAre(2000, 8000)));

  peaks.lobeSettings = {.lobeFactor = 20.0, .lobeRise = 4000.0};
  // Detection starts afresh on the same object. The crest at 502 ms no longer qualifies, so the
  // one at 600 ms is not too close to an earlier event, and the gentler rise at 1002 ms now
  // passes.
  peaks.DetectEvents();
  EXPECT_THAT(peaks.events(),
              ElementsAre(FieldsAre(600, 9000), FieldsAre(1002, 9000), FieldsAre(2000, 8000)));
}

}  // namespace
}  // namespace velmora
