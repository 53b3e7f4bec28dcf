/*
 * Checks the packed form of a sound fingerprint and the two ways of comparing prints. Doubles go
 * in through setFromDoubles, leave as a fixed-size record and return through unpack or
 * tryReadVersioned. keysMatch compares the four small keys, while isSimilar and distancePercent
 * measure the 280 values.
 */
#include "library/records/fingerprint.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/streams/memory_streams.h"
#include "support/library_builder.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

TEST(Fingerprint, ScalesTruncatesAndSortsWhatWasComputed) {
  // Values are scaled by 32767 and cut: 0.99999 gives 32766.67, stored as 7ffe. 7.0 is held at
  // 7fff and NaN becomes 0.
  const std::array<double, 280> print = {1.0, -1.0, 0.99999, 7.0, std::nan("")};
  Fingerprint fingerprint;
  // Each key keeps its low byte and the order is descending, so 256 turns into 0 and goes last.
  fingerprint.setFromDoubles(print, std::array{3, 200, 7, 256});

  const Fingerprint::Packed packed = fingerprint.pack();
  EXPECT_EQ(toHex(std::span(packed).first(11)), "017fff80017ffe7fff0000");
  EXPECT_EQ(toHex(std::span(packed).last(4)), "c8070300");
}

TEST(Fingerprint, TakesOnlyAWholeRecordOfItsVersion) {
  const Fingerprint source = makeFingerprint(1);
  Fingerprint::Packed packed = source.pack();
  Fingerprint target;
  // A whole record takes 1 + 280 * 2 + 4 = 565 bytes, so this is one short.
  EXPECT_FALSE(target.unpack(std::span(packed).first(564)));
  MemoryDataInput cut(std::span{packed}.first(564));
  EXPECT_FALSE(Fingerprint::tryReadVersioned(cut));
  MemoryDataInput whole(packed);
  EXPECT_EQ(Fingerprint::tryReadVersioned(whole), source);

  packed[0] = 2;
  EXPECT_FALSE(target.unpack(packed));
  EXPECT_EQ(target, Fingerprint());
}

TEST(Fingerprint, KeysMatchWhenThreeAreShared) {
  const auto match = [](Fingerprint::Keys a, Fingerprint::Keys b) {
    return Fingerprint{a}.keysMatch({b});
  };
  EXPECT_TRUE(match({9, 7, 4, 2}, {9, 7, 4, 1}));
  EXPECT_FALSE(match({9, 7, 4, 2}, {9, 7, 3, 1}));
  // The receiver's keys are counted, so its three 5s all find the single 5; with the operands
  // swapped only one key is found.
  EXPECT_TRUE(match({5, 5, 5, 0}, {5, 3, 2, 1}));
  EXPECT_FALSE(match({5, 3, 2, 1}, {5, 5, 5, 0}));
}

TEST(Fingerprint, SimilarWhileTheRowDistancesStayWithinTheBudget) {
  // 65535 in the first row and 49149 in the last come to half a unit less than the budget.
  Fingerprint a;
  Fingerprint b;
  // The values form 7 rows of 40, and the budget for the sum of the row distances is 3.5 * 32767 =
  // 114684.5. The percentage is the mean over the rows, here 3.5 / 7.
  a.values.front() = a.values.back() = -32768;
  b.values.front() = 32767;
  b.values.back() = 16381;
  EXPECT_TRUE(a.isSimilar(b));
  EXPECT_NEAR(a.distancePercent(b), 50, 0.001);
  ++b.values.back();
  EXPECT_FALSE(a.isSimilar(b));

  // All values 2590 apart is just within it too, however that falls on their low bits.
  for (std::int16_t start = 0; start < 16; ++start) {
    a.values.fill(start);
    // 7 * 2590 * sqrt(40) is about 114664; a gap of 2591 would give 114708 and fail.
    b.values.fill(static_cast<std::int16_t>(start + 2590));
    EXPECT_TRUE(a.isSimilar(b)) << start;
  }

  a.values.fill(-32768);
  b.values.fill(32767);
  EXPECT_FALSE(a.isSimilar(b));
  EXPECT_NEAR(a.distancePercent(b), 100 * 65535 / 32767.0 * std::sqrt(40), 1e-9);
}

}  // namespace
}  // namespace velmora
