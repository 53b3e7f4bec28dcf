/*
 * Moves 60 elements in and out of the index at random and compares each lookup with held after
 * each step. The index refers to the elements themselves, so held is both the content and the
 * record.
 */
#include "core/hash_index.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace velmora {
namespace {

TEST(HashIndex, FindsExactlyWhatItHoldsThroughCollisionsAndErasures) {
  std::array<bool, 60> held{};
  // Thirteen hashes for 60 elements put four or five on each.
  const auto hashOf = [](std::size_t i) { return static_cast<std::uint32_t>(i % 13); };
  HashIndex<bool> index;
  std::mt19937 dice(1);
  for (int step = 0; step < 2000; ++step) {
    const std::size_t chosen = dice() % held.size();
    ASSERT_EQ(index.erase(hashOf(chosen), held[chosen]), held[chosen]);
    held[chosen] = !held[chosen];
    if (held[chosen]) index.insert(hashOf(chosen), held[chosen]);

    for (std::size_t i = 0; i < held.size(); ++i) {
      // Compared by address, since the held elements are all equal in value.
      const bool* found = index.find(hashOf(i), [&](const bool& one) { return &one == &held[i]; });
      ASSERT_EQ(found != nullptr, held[i]) << step;
    }
  }
}

}  // namespace
}  // namespace velmora
