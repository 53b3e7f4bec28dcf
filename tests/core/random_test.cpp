/*
 * Checks the random numbers for a fixed sequence, for their range and for use by two threads,
 * seeding first each time.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace velmora {
namespace {

TEST(Random, ASeedGivesTheSameSequenceInEveryBuild) {
  seedRandom(1);
  for (const int expected : {41, 18467, 6334, 26500}) EXPECT_EQ(randomNumber(), expected);
}

TEST(Random, ReachesBothEndsOfItsRangeAndNoFurther) {
  seedRandom(7);
  std::vector<double> units(500'000);
  std::ranges::generate(units, randomUnit);
  EXPECT_EQ(std::ranges::min(units), 0.0);
  // The upper end is included, unlike in the standard's distributions, so code that scales a unit
  // to an index has to allow for 1.0.
  EXPECT_EQ(std::ranges::max(units), 1.0);
}

TEST(Random, ThreadsShareOneSequenceWithoutLosingSteps) {
  const auto drawMany = [] {
    for (int i = 0; i < 100'000; ++i) randomNumber();
  };
  seedRandom(3);
  drawMany();
  drawMany();
  const int expected = randomNumber();

  seedRandom(3);
  {
    // The thread is joined at the brace. After 200,000 draws in all, a single lost step would
    // change the next number.
    const std::jthread other(drawMany);
    drawMany();
  }
  EXPECT_EQ(randomNumber(), expected);
}

}  // namespace
}  // namespace velmora
