/*
 * Checks the sample buffer and the steps that prepare it for analysis: cropping, down-mixing,
 * trimming silence, removing an offset and normalising. Small signals at 1000 Hz make one frame
 * last one millisecond, so times and frame numbers can be read alike. Several steps change the
 * signal in place, and the tests also check what they leave alone, such as the stored duration.
 */
#include "analysis/signal/signal_obj.h"

#include <gmock/gmock.h>

#include "core/error.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Silence is judged in blocks of 5 samples at this rate.
constexpr int kSlowRate = 1000;

TEST(Signal, HoldsWholeFramesAndRefusesImpossibleBuffers) {
  SignalObj signal;
  signal.CreateBuffer(2001, kSlowRate, true);
  // The odd sample has no partner in a stereo frame and is dropped.
  EXPECT_EQ(signal.totalSamples(), 2000);
  EXPECT_EQ(signal.durationMs(), 1000.0);

  EXPECT_THROW(signal.CreateBuffer(-2, kSlowRate, true), KestravError);
  EXPECT_THROW(signal.CreateBuffer(2, 0, true), KestravError);
  // After a refused request the earlier buffer is gone as well.
  EXPECT_EQ(signal.frames(), 0);
}

TEST(Signal, CropsAndViewsStayInsideTheSignal) {
  SignalObj signal = stereoSignal({1, 2, 3, 4, 5}, {-1, -2, -3, -4, -5}, kSlowRate);
  const SignalObj copy = signal.Clone();
  // The length is cut at the end of the signal, and a start beyond it gives an empty view.
  EXPECT_THAT(samplesOf(signal.SubSignal(3, 100)), ElementsAre(4, -4, 5, -5));
  EXPECT_EQ(signal.SubSignal(9, 1).frames(), 0);

  signal.Crop(1, 2);
  EXPECT_THAT(samplesOf(signal), ElementsAre(2, -2, 3, -3));
  // Cropping keeps the duration of the whole signal, not that of the remaining part.
  EXPECT_EQ(signal.durationMs(), 5.0);
  signal.Crop(1, 100);
  EXPECT_THAT(samplesOf(signal), ElementsAre(3, -3));
  EXPECT_THAT([&] { signal.Crop(0, 0.5); }, ThrowsMessage<KestravError>("Signal is corrupt"));

  // The clone owns its samples, so this write must not show in it.
  signal.samples()[0] = 0;
  EXPECT_THAT(samplesOf(copy), ElementsAre(1, -1, 2, -2, 3, -3, 4, -4, 5, -5));
}

TEST(Signal, DownMixesTruncateTowardZeroAndTheSideWraps) {
  const auto mixed = [](void (SignalObj::*mix)()) {
    SignalObj signal = stereoSignal({-3, 32767}, {0, -32768}, kSlowRate);
    (signal.*mix)();
    EXPECT_TRUE(signal.stereo());
    return std::pair(samplesOf(signal), signal.sideLevel());
  };
  // The halves -1.5 and -0.5 become -1 and 0.
  EXPECT_EQ(mixed(&SignalObj::MixToMono), std::pair(Samples{-1, 0}, 32769));
  EXPECT_EQ(mixed(&SignalObj::MixToMonoInverted), std::pair(Samples{-1, 32767}, 32769));
  // The side isn't halved: 32767 + 32768 = 65535, which wraps to -1 in 16 bits.
  EXPECT_EQ(mixed(&SignalObj::MixToSide), std::pair(Samples{-3, -1}, 0));
}

TEST(Signal, PreparationKeepsTheMusicOfOpposedOrSilentChannels) {
  const Samples tone = sineSamples(50, 8000, 1000, kSlowRate);
  const struct {
    Samples right;
    double correlation, gain;
  } cases[] = {{tone, 1.0, 32767 / 8000.0},
               {sineSamples(50, -8000, 1000, kSlowRate), -1.0, 32767 / 8000.0},
               {Samples(1000), 0.0, 32767 / 4000.0}};
  for (const auto& c : cases) {
    SignalObj signal = stereoSignal(tone, c.right, kSlowRate);
    signal.PrepareDecoded(kSlowRate, 2.2);
    EXPECT_DOUBLE_EQ(signal.lrCorrelation(), c.correlation);
    EXPECT_DOUBLE_EQ(signal.gain(), c.gain);
    // One cycle lasts 20 samples, so sample 5 is the first peak.
    EXPECT_EQ(signal.samples()[5], 32767);
  }
}

TEST(Signal, TrimmingLeavesOneSampleAroundTheLoudBlocks) {
  SignalObj signal =
      monoSignal(joinedSamples({Samples(10, 3), Samples(5, 100), Samples(10, 2)}), kSlowRate);
  // Levels equal to a threshold count as silence: 3 at the start and 2 at the end.
  signal.TrimSilence(3.0, 2.0);
  EXPECT_THAT(samplesOf(signal), ElementsAre(3, 100, 100, 100, 100, 100, 2));
  EXPECT_EQ(signal.durationMs(), 25.0);

  EXPECT_THAT([&] { signal.TrimSilence(100.0, 100.0); },
              testing::Throws<KestravError>(testing::Property(&KestravError::code, 1)));
}

TEST(Signal, EndsAtMoreThanThirtySecondsOfDigitalSilence) {
  // A gap of exactly 30000 ms is kept with the sound after it; one more millisecond ends the
  // signal at the first sound.
  for (const auto& [gap, frames] : {std::pair(30000, 30020), std::pair(30001, 9)}) {
    SignalObj signal =
        monoSignal(joinedSamples({Samples(10, 99), Samples(gap, 1), Samples(10, 99)}), kSlowRate);
    signal.TrimSilence(2.2, 2.2);
    EXPECT_EQ(signal.frames(), frames);
  }
}

TEST(Signal, RemovesOnlyALastingOffsetOfSomeSize) {
  const struct {
    // The cases show both limits: a level of 15 is too small to remove, and three seconds are too
    // short even for 500.
    int level, seconds, after;
  } cases[] = {{15, 60, 15}, {16, 60, 0}, {-500, 60, 0}, {500, 3, 500}};
  for (const auto& c : cases) {
    SignalObj signal = monoSignal(Samples(c.seconds * kSlowRate, c.level), kSlowRate);
    signal.RemoveDcOffset();
    EXPECT_EQ(signal.samples().back(), c.after) << c.level;
  }
}

TEST(Signal, OffsetRemovalNeverWraps) {
  Samples samples(60 * kSlowRate, -1000);
  samples[0] = 32767;
  samples[1] = -32768;
  SignalObj signal = monoSignal(samples, kSlowRate);
  signal.RemoveDcOffset();
  // Taking away an offset of about -1000 would push this peak past 32767. Both extremes must come
  // out unchanged.
  EXPECT_EQ(signal.samples()[0], 32767);
  EXPECT_EQ(signal.samples()[1], -32768);
}

TEST(Signal, NormalisesThePeakAndTheSideLevel) {
  SignalObj signal = stereoSignal({-2, 4, 8}, {0, 0, 0}, kSlowRate);
  signal.MixToMono();
  signal.Normalize();
  // The mix is -1, 2, 4 and the gain 32767 / 4 = 8191.75. Results are rounded here, not truncated
  // as in the mix.
  EXPECT_THAT(samplesOf(signal), ElementsAre(-8192, 16384, 32767));
  EXPECT_EQ(signal.sideLevel(), 32767);

  // One signal already reaches full scale, and the silent one has no peak to divide by.
  for (const Samples& untouched : {Samples{-32768, 5}, Samples{0, 0}}) {
    signal = monoSignal(untouched, kSlowRate);
    signal.Normalize();
    EXPECT_EQ(samplesOf(signal), untouched);
  }
}

TEST(Signal, FindsTheFirstAndLastSampleAboveALevel) {
  const SignalObj signal = monoSignal({5, -6, 0, 7, 5}, kSlowRate);
  // The comparison is strict and ignores the sign, so -6 is the first sample above 5.
  EXPECT_EQ(signal.FirstAbove(5), 1.0);
  EXPECT_EQ(signal.LastAbove(5), 3.0);
  // When nothing is louder, the first position is the end of the signal and the last is -1, so
  // first comes after last.
  EXPECT_EQ(signal.FirstAbove(7), 5.0);
  EXPECT_EQ(signal.LastAbove(7), -1.0);
}

TEST(Signal, SavesEverySampleUnlessTheWriterFailsToOpen) {
  struct Transcript : SampleWriter {
    bool open(const std::string& path, int rate, int channels) override {
      text = std::to_string(rate) + "x" + std::to_string(channels);
      return !path.empty();
    }
    void put(std::int16_t sample) override { text += " " + std::to_string(sample); }
    // The full stop shows in the transcript that closing came after the last sample.
    void close() override { text += "."; }
    std::string text;
  } writer;
  const SignalObj signal = stereoSignal({1, 2}, {3, 4}, kSlowRate);
  signal.SaveWave("a.wav", writer);
  EXPECT_EQ(writer.text, "1000x2 1 3 2 4.");
  EXPECT_THROW(signal.SaveWave("", writer), KestravError);
}

TEST(Signal, AbsurdRatesFailCleanly) {
  for (const int rate : {1, 181, 2'000'000, 2'000'000'000}) {
    SignalObj signal = monoSignal(noiseSamples(1000, 20000), rate);
    // Whichever step gives up first, the failure must arrive as a KestravError. The largest rate
    // fits an int, but twice that rate does not.
    EXPECT_THROW(signal.Prepare(22050, 2.2), KestravError) << rate;
  }
}

}  // namespace
}  // namespace velmora
