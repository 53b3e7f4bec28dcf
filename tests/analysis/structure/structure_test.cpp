/*
 * Tests how a song is divided up: segments named by letters, loud sections, repeated bars, and
 * level changes that occur together in many frequency bands. Synthetic noise of known length and
 * amplitude makes the expected shares computable, while the letters and the scoring of changes are
 * also tested on hand-made lists. Changes are first found per band and then scored as groups, so
 * the two stages can be checked separately.
 */
#include <gmock/gmock.h>

#include "analysis/structure/change_groups.h"
#include "analysis/structure/repeats.h"
#include "analysis/structure/sections.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

constexpr int kRate = 22050;

Samples noiseFor(int seconds, int amplitude, std::uint32_t seed = 1) {
  return noiseSamples(amplitude, seconds * kRate, seed);
}

TEST(Segments, LettersNameRecurringPatterns) {
  // Each segment is its length in seconds and its level.
  const auto letters = [](const std::vector<std::pair<double, double>>& sections) {
    SegmentList<SectionSegment> list;
    // Every segment starts at 0, so its end is its length.
    for (const auto& [seconds, level] : sections) list.push_back({{0, seconds * 1000}, level});
    return encodeSegments(list);
  };
  EXPECT_EQ(letters({{1, 0.1}, {1.9, 0.1}}), "");
  EXPECT_EQ(letters({{1, 0.9}, {6, 0.1}, {8, 0.2}, {5, 0.1}}), "AAA");
  // The last segment has the level of the first but lasts 9 seconds instead of 6, which earns it a
  // new letter.
  EXPECT_EQ(letters({{6, 0.1}, {6, 0.5}, {6, 0.1}, {9, 0.1}}), "ABAC");
  EXPECT_EQ(letters({{6, 0.1}, {3, 0.5}, {3, 0.1}, {6, 0.5}}), "A");
  // The run of 3, 6 and 6 seconds occurs twice and gets one letter each time, and the final
  // segment gets its own.
  EXPECT_EQ(letters({{3, 0.1}, {6, 0.5}, {6, 0.9}, {3, 0.1}, {6, 0.5}, {6, 0.9}, {9, 0.3}}), "AAB");
  // The braces build 130 equal segments. Letters stop after 128, but the string keeps one place
  // per segment, with zeros at the end.
  EXPECT_EQ(letters({130, {6, 0.1}}), std::string(128, 'A') + std::string(2, '\0'));
}

TEST(Sections, LoudStretchesOfThePresenceBandAreMeasured) {
  const Samples calm = noiseFor(6, 200);
  const Samples loud = noiseFor(9, 30000);
  const SectionResults sections =
      findSections(monoSignal(joinedSamples({calm, loud, calm, loud}), kRate));
  EXPECT_EQ(sections.segmentLetters, "ABAB");
  // Loud parts take 18 of the 30 seconds.
  EXPECT_NEAR(sections.segmentLoudFraction, 0.6, 0.01);
  // Magnitudes of white noise are Rayleigh distributed: exp(-(0.0135 / 0.0467)^2) of them are loud.
  EXPECT_NEAR(sections.bandActivityMean, 0.92, 0.01);
  EXPECT_NEAR(sections.presenceShare, 0.6 * 0.92, 0.01);
}

TEST(Repeats, LoopedStretchIsCoveredAndFreshNoiseIsNot) {
  // At this tempo a bar is exactly 32 steps of 1024 + 256 samples.
  constexpr int kBar = 32 * 1280;
  // A bar of four beats lasts 240 / kBpm seconds. The extra 0.1 sample puts it just above 32
  // steps, so rounding down cannot lose one.
  constexpr double kBpm = 240.0 * kRate / (kBar + 0.1);
  const Samples loop = noiseSamples(20000, 2 * kBar);
  const Samples fresh = noiseSamples(20000, 4 * kBar, 7);

  const RepeatResults looped =
      findRepeats(monoSignal(joinedSamples({loop, loop, loop, fresh}), kRate), kBpm);
  EXPECT_EQ(looped.repeatOccurrences, 3);
  // The loop is two bars long and plays three times, which covers 6 of the 10 bars.
  EXPECT_NEAR(looped.repeatCoverage, 60, 0.5);
  EXPECT_EQ(findRepeats(monoSignal(fresh, kRate), kBpm).repeatCoverage, 0);
}

TEST(BandChanges, LevelStepIsFoundInMostBandsAndEvenNoiseHasNone) {
  const BandChanges found = findBandChanges(
      monoSignal(joinedSamples({noiseFor(24, 2000), noiseFor(14, 20000, 2)}), kRate));
  const auto atTheStep = std::ranges::count_if(found.changes, [](const BandChange& change) {
    // Ten times the amplitude is a step of 20 dB. Noise scatters the measured step, so each band
    // may be off by up to 4 dB and one second.
    return std::abs(change.timeMs - 24000) <= 1000 && std::abs(change.diff - 20) < 4;
  });
  EXPECT_GT(atTheStep, found.scannedBands / 2);
  EXPECT_EQ(findChangeGroups(monoSignal(noiseFor(27, 20000), kRate)).changeGroupScore, 0);
}

TEST(BandChanges, ThirtySixChangesAnywhereMakeOneGroup) {
  BandChanges found = {.scannedBands = 100};
  // The changes spread over three times, 20 seconds apart, and ten bands. At 35 they are one short
  // of a group.
  for (int i = 0; i < 35; ++i) found.changes.push_back({20000.0 + i % 3 * 20000, i % 10, 5.0});
  EXPECT_EQ(scoreBandChanges(found, 200000).changeGroupScore, 0);

  found.changes.push_back({60000.0, 50, 5.0});
  const ChangeGroupResults results = scoreBandChanges(found, 200000);
  ASSERT_EQ(results.groups.size(), 1);
  EXPECT_EQ(results.groups[0].lengthMs, 60000);
  // The 36 differences of 5 add up to 180, and the score comes to 0.162.
  EXPECT_DOUBLE_EQ(results.changeGroupScore, 180.0 / 10000 * 36 / 2000 / 20 * 10000);
  // Five bands change over 3 times. Taken in these steps the score rounds as stored analyses do.
  EXPECT_EQ(results.bandChangeScore, 5 * (36 / 4000.0) * (180.0 / 36));
}

}  // namespace
}  // namespace velmora
