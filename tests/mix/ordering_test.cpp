/*
 * Checks the song orders by properties that hold whatever the random numbers are, or by statistics
 * over a seeded run. The orders are compared through the mean squared distance between neighbours,
 * with a shuffle as the yardstick. Small lines of songs with known positions pin the exact results
 * of chains, levels and rotation.
 */
#include <gmock/gmock.h>

#include <map>

#include "library/records/analysis_distance.h"
#include "mix/chance.h"
#include "mix/mix_fixtures.h"
#include "mix/ordering/chain.h"
#include "mix/ordering/level.h"
#include "mix/ordering/order_songs.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Needs at least two songs, since it divides by the number of steps and size() - 1 wraps around
// for an empty list.
double meanStep(SongSpan songs) {
  double sum = 0;
  for (std::size_t i = 1; i < songs.size(); ++i)
    sum += analysisDistanceSquared(*songs[i - 1], *songs[i]);
  return sum / static_cast<double>(songs.size() - 1);
}

Songs ordered(Songs songs, SongOrder order) {
  orderSongs(songs, order);
  return songs;
}

TEST(Ordering, EveryOrderIsAPermutation) {
  const auto library = generateLibrary(80);
  // Songs without an analysis are mixed in, because an order must not lose them.
  for (std::size_t i = 0; i < 80; i += 7) library->songs()[i]->clearFlag(SongFlag::analysed);
  for (int order = -1; order <= 6; ++order) {
    for (const int count : {0, 1, 2, 3, 4, 5, 23, 80}) {
      const Songs songs(library->songs().begin(), library->songs().begin() + count);
      const Songs result = ordered(songs, SongOrder{order});
      EXPECT_TRUE(std::ranges::is_permutation(result, songs)) << order << " of " << count;
      if (count > 2 && (order == -1 || order == 4 || order == 6)) {
        EXPECT_EQ(result, songs);
      }
    }
  }
}

TEST(Ordering, TheShuffleIsUniform) {
  seedRandom(1);
  std::map<std::string, int> seen;
  for (int round = 0; round < 6000; ++round) {
    std::string letters = "abc";
    shuffle(letters);
    ++seen[letters];
  }
  // An arrangement that never came up would be absent from the map and escape the loop below, so
  // the count of 3! = 6 is checked first.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& entry : seen) EXPECT_NEAR(entry.second, 1000, 100);
}

TEST(Ordering, ChainsAndTheSpreadMoveTheMeanStepTheirWay) {
  seedRandom(1);
  const auto library = generateLibrary(150);
  const Songs& songs = library->songs();
  const double chance = meanStep(ordered(songs, SongOrder::shuffle));
  EXPECT_LT(meanStep(ordered(songs, SongOrder::nearestChain)), 0.6 * chance);
  EXPECT_GT(meanStep(ordered(songs, SongOrder::farthestChain)), 1.1 * chance);
  EXPECT_GT(meanStep(ordered(songs, SongOrder::spread)), 1.05 * chance);

  songs[3]->clearFlag(SongFlag::analysed);
  // A song without an analysis has no place in the spread and goes last.
  EXPECT_EQ(ordered(songs, SongOrder::spread).back(), songs[3]);
}

TEST(Ordering, LockedPositionsKeepTheirSongs) {
  Library library;
  const Songs line = addLine(library, 6);
  Songs songs = {line[0], line[4], line[2], line[3], line[1], line[5]};
  // Positions 0, 3 and 5 are locked. The chain fills the free ones from song 0 on with 1 and 2,
  // and with 4 after the locked 3.
  orderByChain(songs, ChainKind::nearest, {true, false, false, true, false, true});
  EXPECT_EQ(songs, line);
}

TEST(Ordering, ByLevelAlternatesHalvesAndRotationOpensLoudest) {
  Library library;
  const Songs line = addLine(library, 7);
  const Songs songs = ordered(line, SongOrder::alternateByLevel);
  // Of the levels 0 to 6, the four from 3 up take the even places and the other three the odd
  // ones.
  for (std::size_t i = 0; i < songs.size(); ++i) EXPECT_EQ(songs[i]->analysis[0] >= 3, i % 2 == 0);

  Songs wrapped = {line[5], line[0], line[1], line[6], line[4]};
  rotateToLoudest(wrapped);
  // The list is turned as a ring, so neighbours stay neighbours: 5 follows 4 across the old end.
  EXPECT_THAT(positionsOf(wrapped), ElementsAre(6, 4, 5, 0, 1));
}

}  // namespace
}  // namespace velmora
