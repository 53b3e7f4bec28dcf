/*
 * Checks the records that carry songs between host and plug-in: their extended fields, deep copies
 * and filtering, and the conversion of a record to a `HostSong`. Texts in a record are allocated C
 * strings. `ItemRecords` releases its own, while a plain `ItemRecordList` has to be freed by hand.
 */
#include "plugin/engine/item_record.h"

#include <gmock/gmock.h>

#include <limits>

#include "plugin/engine/host_song.h"

namespace velmora {
namespace {

TEST(ItemRecord, SettingAFieldAgainReplacesItWhateverTheCase) {
  ItemRecords records;
  ItemRecord& record = records.append();
  EXPECT_EQ(getExtendedInfo(record, "RATING"), nullptr);

  setExtendedInfo(record, "RATING", "5");
  // This name begins with the other one, so a lookup that compared only the prefix would mix them
  // up.
  setExtendedInfo(record, "RATINGS", "1");
  setExtendedInfo(record, "Rating", "10");

  EXPECT_STREQ(getExtendedInfo(record, "rating"), "10");
  EXPECT_STREQ(getExtendedInfo(record, "ratings"), "1");
  // Two entries and the closing null: the third call replaced a field and added none.
  EXPECT_EQ(record.extendedInfo[2], nullptr);
}

TEST(ItemRecord, CopiesOutliveTheirSourceAndDropNamelessFields) {
  ItemRecordList copies;
  {
    ItemRecords source;
    ItemRecord& record = source.append();
    record = {.filename = newRecordText("a.mp3"), .year = 1999};
    setExtendedInfo(record, "", "lost");
    setExtendedInfo(record, "BITRATE", "128");
    appendItemRecordCopies(copies, source.list());
    appendItemRecordCopies(copies, source.list());
  }

  ASSERT_EQ(copies.size, 2);
  // The second append has to extend the list, so its copy is the one examined, after the source is
  // gone.
  const ItemRecord& copy = copies.records[1];
  EXPECT_STREQ(copy.filename, "a.mp3");
  EXPECT_EQ(copy.title, nullptr);
  EXPECT_EQ(copy.year, 1999);
  EXPECT_STREQ(getExtendedInfo(copy, "BITRATE"), "128");
  EXPECT_EQ(getExtendedInfo(copy, ""), nullptr);
  freeItemRecordList(copies);
}

TEST(ItemRecord, KeepIfClosesTheGapsInOrder) {
  ItemRecords records;
  for (const char* name : {"a", "b", "c", "d", "e"}) records.append().title = newRecordText(name);

  // The predicate gets the row numbers from before the removal: 0, 2 and 4 stay.
  records.keepIf([](int row) { return row % 2 == 0; });

  std::string titles;
  for (const ItemRecord& record : records) titles += record.title;
  EXPECT_EQ(titles, "ace");
}

TEST(HostSong, ScalesItsNumbersWithoutOverflow) {
  ItemRecords records;
  ItemRecord& record = records.append();
  EXPECT_EQ(readHostSong(record).sizeBytes, 0);

  setExtendedInfo(record, "FILESIZE", "3417");
  setExtendedInfo(record, "BITRATE", "192");
  // The file size is given in units of 1024 bytes, 3417 * 1024 = 3,499,008, and the bit rate in
  // thousands.
  EXPECT_EQ(readHostSong(record).sizeBytes, 3'499'008);
  EXPECT_EQ(readHostSong(record).bitrate, 192'000);

  setExtendedInfo(record, "FILESIZE", "3000000");
  // 3,000,000 * 1024 is 3,072,000,000, more than 32 signed bits hold, so the result stops at the
  // maximum.
  EXPECT_EQ(readHostSong(record).sizeBytes, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace velmora
