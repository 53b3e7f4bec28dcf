/*
 * Checks boundedSort and boundedLowerBound against the standard algorithms for a consistent order.
 * It then gives them comparators that contradict themselves, for which std::sort would have
 * undefined behaviour. There only two things are asked: that no element is lost or doubled, and
 * that the search ends within the range.
 */
#include "core/bounded_sort.h"

#include <gtest/gtest.h>

#include <random>

#include "core/text/loose.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

TEST(BoundedSort, AgreesWithTheStandardForAConsistentOrder) {
  // Values such as 0x31 and 0x3F tie here, so agreement with stable_sort also shows that ties keep
  // their order.
  const auto byHighBits = [](int a, int b) { return a / 16 < b / 16; };
  for (const std::uint32_t size : {0, 1, 2, 3, 16, 17, 1000}) {
    Bytes values = randomBytes(size, size);
    Bytes expected = values;
    std::stable_sort(expected.begin(), expected.end(), byHighBits);
    boundedSort(values, byHighBits);
    EXPECT_EQ(values, expected);
    // 300 / 16 is 18, above the 15 of the largest byte, so its bound is the end.
    for (const int key : {0, 100, 255, 300}) {
      EXPECT_EQ(boundedLowerBound(values, key, byHighBits),
                std::lower_bound(values.begin(), values.end(), key, byHighBits));
    }
  }
}

TEST(BoundedSort, KeepsEveryElementWhateverTheOrderAnswers) {
  using Less = std::function<bool(const std::wstring&, const std::wstring&)>;
  std::mt19937 coin;
  const Less orders[] = {[](auto& a, auto& b) { return compareLoose(a, b) < 0; },
                         [](auto&, auto&) { return true; },
                         [&](auto&, auto&) { return coin() % 2 == 0; }};
  // A name that ends in a space is loosely less than itself.
  std::vector<std::wstring> names;
  for (int i = 0; i < 200; ++i) names.push_back(std::to_wstring(i % 3) + std::wstring(i % 4, L' '));

  for (const Less& less : orders) {
    auto sorted = names;
    boundedSort(sorted, less);
    EXPECT_TRUE(std::ranges::is_permutation(sorted, names));
    EXPECT_LE(boundedLowerBound(sorted, names[1], less), sorted.end());
  }
}

}  // namespace
}  // namespace velmora
