/*
 * Edits small mix lists and compares the outcome as a string. `listOf` makes a song of each letter
 * and `lettersOf` reads the shown songs back, so "ace" stands for a list and its order at once.
 */
#include "plugin/mixing/mix_list.h"

#include <gmock/gmock.h>

#include <map>

#include "core/random.h"

namespace velmora {
namespace {

// A song for each letter, with that letter as its file name.
MixList listOf(std::string_view letters, int seconds = 0, MixListKind kind = MixListKind::mix) {
  ItemRecords records;
  for (const char letter : letters) {
    // A single char has no terminator, hence the explicit length of 1.
    records.append() = {.filename = newRecordText({&letter, 1}), .length = seconds};
  }
  MixList list;
  list.replace(std::move(records), kind);
  return list;
}

std::string lettersOf(const MixList& list) {
  std::string letters;
  for (const ItemRecord& record : list.shownRecords()) letters += record.filename;
  return letters;
}

TEST(MixList, RemoveAndCropKeepTheOrder) {
  // Rows count from 0, so these are "b" and "d": `remove` drops them and `crop` keeps nothing
  // else.
  const std::vector rows{1, 3};
  MixList removed = listOf("abcde");
  removed.remove(rows);
  EXPECT_EQ(lettersOf(removed), "ace");

  MixList cropped = listOf("abcde");
  cropped.crop(rows);
  EXPECT_EQ(lettersOf(cropped), "bd");
}

TEST(MixList, ReorderingLosesNoSong) {
  // "a" is listed twice, "?" names no row, and "x" has no place.
  MixList list = listOf("axbac");
  // The result is the number of songs without a place. Each mention of a name uses up one song, so
  // both of the "a" songs are placed, and "x" goes to the end.
  EXPECT_EQ(list.reorder(std::vector<std::wstring>{L"c", L"a", L"?", L"b", L"a"}), 1);
  EXPECT_EQ(lettersOf(list), "cabax");
}

TEST(MixList, SongsWithoutAPlaceFollowInEveryOrderAlike) {
  // A fixed seed makes the counts below the same in each run.
  seedRandom(1);
  std::map<std::string, int> seen;
  for (int round = 0; round < 6000; ++round) {
    MixList list = listOf("xyaz");
    ASSERT_EQ(list.reorder(std::vector<std::wstring>{L"a"}), 3);
    ++seen[lettersOf(list)];
  }
  // "x", "y" and "z" can follow "a" in 3! = 6 orders, so 6000 rounds give about 1000 each. The
  // margin of 120 is some four standard deviations.
  EXPECT_EQ(seen.size(), 6u);
  for (const auto& [order, times] : seen) {
    EXPECT_EQ(order[0], 'a');
    EXPECT_NEAR(times, 1000, 120) << order;
  }
}

TEST(MixList, TheSummaryNamesKindCountAndLength) {
  EXPECT_EQ(listOf("a", 61).summary(), "1 Track (1:01)");
  // 5 * 745 = 3725 seconds, which is 1:02:05; hours appear only when there are any.
  EXPECT_EQ(listOf("abcde", 745).summary(), "5 Tracks (1:02:05)");
  EXPECT_EQ(listOf("ab", 0, MixListKind::duplicates).summary(), "2 Duplicates (0:00)");
  EXPECT_EQ(listOf("a", 3599, MixListKind::unanalyzable).summary(), "1 Unanalyzable (59:59)");
}

}  // namespace
}  // namespace velmora
