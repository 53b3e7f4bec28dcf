/*
 * Checks rhythm analysis from single patterns up to whole songs. Patterns are first compared,
 * merged and rotated on their own, then collected into a RhythmObj that scores repetition and
 * gathers similar bars. A faster score that works on bit masks is held against the one that works
 * on patterns.
 */
#include <gmock/gmock.h>

#include <random>

#include "analysis/rhythm/repetition_score.h"
#include "bars.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;

ProfileStats patternStartingWith(std::initializer_list<double> levels) {
  ProfileStats pattern;
  int column = 0;
  for (const double level : levels) pattern.SetCell(column++, 0, level, 0.0);
  return pattern;
}

TEST(ProfileStats, ComparesByClearAndSlightDifferences) {
  const ProfileStats bar = patternStartingWith({1.0, 1.0, 1.0});
  ProfileStats other = patternStartingWith({0.0, 0.5, 0.75});
  // The cells differ by 1.0, 0.5 and 0.25, yet the mismatch is below their sum of 1.75, which
  // Distance uses.
  EXPECT_EQ(bar.Mismatch(other), 1.5);
  EXPECT_TRUE(bar.Matches(other, ProfileStats::Fit::loose));
  other.weight = 3;
  // The factor is the mean of both weight ratios, 1/3 and 3, so unequal weights enlarge the
  // distance. With the same cells, the loose match now fails.
  EXPECT_DOUBLE_EQ(bar.Distance(other)[0], 1.75 * (1.0 / 3 + 3) / 2);
  EXPECT_FALSE(bar.Matches(other, ProfileStats::Fit::loose));
}

TEST(ProfileStats, MergesIntoMeansAndSharpensThem) {
  ProfileStats group = patternStartingWith({1.0, 0.4, 0.3});
  group.Merge(patternStartingWith({0.0, 0.0, 0.0}));
  EXPECT_EQ(group.weight, 2);
  EXPECT_EQ(group.GetCell(0, 0), 0.5);
  EXPECT_EQ(group.GetCell(0, 0, ProfileStats::Field::levelSpread), 1.0);

  // The means are now 0.5, 0.2 and 0.15, or 1.0, 0.4 and 0.3 relative to the largest. The last one
  // ends up as zero.
  group.Normalize(/*clip=*/true);
  group.Quantize();
  EXPECT_THAT((std::array{group.GetCell(0, 0), group.GetCell(1, 0), group.GetCell(2, 0),
                          group.GetCell(0, 1), group.GetCell(32, 0)}),
              ElementsAre(1.0, 0.4, 0.0, 0.0, 0.0));
}

TEST(ProfileStats, RotatesTheChosenRowsWithinTheBar) {
  ProfileStats pattern = barWith({0, 15}, {0, 5}).ToPattern();
  pattern.Rotate(ProfileStats::Rows::high, ProfileStats::Direction::earlier);
  // Step 0 moves back to 15 and 5 to 4, while the low row stays as it was.
  EXPECT_EQ(BarOnsets::Of(pattern), barWith({0, 15}, {15, 4}));
  pattern.Rotate(ProfileStats::Rows::both, ProfileStats::Direction::later);
  EXPECT_EQ(BarOnsets::Of(pattern), barWith({1, 0}, {0, 5}));
}

TEST(Rhythm, ScoreRewardsFewLargeGroups) {
  EXPECT_EQ(rhythmOf({}).Score(), 0);
  std::vector<BarOnsets> bars(27, barWith({0, 8}));
  // The bonus is 0.2 * 729 * 10000 / (27 * 27) = 2000, so it doesn't depend on the song's length
  // when all bars are alike.
  EXPECT_DOUBLE_EQ(rhythmOf(bars).Score(), 0.8 * 27 * 27 + 2000);

  // Two bars join the group by one onset, one stays a rare group, and six are empty.
  bars.insert(bars.begin(), {barWith({0}), barWith({0, 8}, {4}), barWith({1, 2, 3})});
  bars.resize(36);
  const double squares = 29 * 29 + 1;
  const double groups = 0.8 * squares + 0.2 * squares * 10000 / (30 * 30);
  // Of 36 bars, 30 have onsets and 29 belong to the large group; both shares scale the score down.
  EXPECT_DOUBLE_EQ(rhythmOf(bars).Score(), groups * 30 / 36 * 29 / 36);
  // Here only identical bars group together: 27 alike and three single ones.
  EXPECT_DOUBLE_EQ(rhythmOf(bars).ExactScore(), (27 * 27 + 3) * 30.0 / 36);
}

TEST(Rhythm, BitMasksScoreExactlyLikePatterns) {
  std::minstd_rand random;
  for (int song = 0; song < 30; ++song) {
    std::vector<BarOnsets> bars(random() % 80);
    for (BarOnsets& bar : bars) {
      // Few possible onsets make equal and nearly equal bars frequent. Songs may also have no bars
      // at all.
      bar.low = random() >> 4 & 0x8011;
      bar.high = random() >> 4 & 0x0101;
    }
    // Equality is exact, so both versions must round alike.
    EXPECT_EQ(repetitionScore(bars), rhythmOf(bars).Score());
  }
}

TEST(Rhythm, ClustersGatherSimilarBarsAndSelectTheCommonOnes) {
  const BarOnsets verse = barWith({0, 4, 8, 12});
  const BarOnsets fill = barWith({1, 2, 3}, {5, 6, 7});
  RhythmObj rhythm = rhythmOf({verse, verse, fill, {}, verse, barWith({0, 4, 8})});
  const auto weighs = [](double weight) { return Field(&ProfileStats::weight, weight); };

  // The verse without its last onset joins the three full ones, and the empty bar is left out.
  EXPECT_THAT(rhythm.GetDistinct(), ElementsAre(weighs(4), weighs(1)));
  // The second bar opens a cluster of its own. Later verses join both, which then merge.
  EXPECT_THAT(rhythm.GetClusters(), ElementsAre(weighs(6), weighs(1)));
  // The score counts the four bars once each, although the merged cluster weighs six because later
  // verses were added to both of its parts.
  ASSERT_THAT(rhythm.GetSelected(), ElementsAre(Field(&ProfileStats::score, 4)));
  EXPECT_EQ(BarOnsets::Of(rhythm.GetSelected()[0]), verse);
}

}  // namespace
}  // namespace velmora
