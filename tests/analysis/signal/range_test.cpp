/*
 * Checks that both ends belong to a range and that it grows to take in new values.
 */
#include "analysis/signal/range.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Range, IncludesItsEndsAndOverlapsOnlyWhatEndsInside) {
  Range range(3.0, 7.5);
  EXPECT_EQ(range.Count(), 5);
  EXPECT_TRUE(range.Contains(7.5));
  EXPECT_TRUE(range.Overlaps({5.0, 9.0}));
  // The other range covers this one completely, but neither of its ends lies inside.
  EXPECT_FALSE(range.Overlaps({1.0, 9.0}));

  for (const double value : {5.0, -1.0, 8.0}) range.Extend(value);
  EXPECT_EQ(range, Range(-1.0, 8.0));
  EXPECT_TRUE(range.SpansZero());
}

}  // namespace
}  // namespace velmora
