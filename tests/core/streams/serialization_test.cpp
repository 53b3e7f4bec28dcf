/*
 * Checks the helpers that store optional texts, byte arrays and shared texts on top of the data
 * streams. Each value has to be read in the order it was written and by the matching function.
 * Shared texts go through a table on each side, which number them alike, so that a repeated text
 * costs only its index.
 */
#include "core/streams/serialization.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/streams/memory_streams.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

TEST(Serialization, MissingTextsAndByteArraysRoundTrip) {
  MemoryDataOutput out;
  writeOptionalString(out, std::nullopt);
  writeOptionalString(out, L"");
  writeString(out, std::nullopt);
  writeNarrowString(out, "x");
  writeByteArray(out, fromHex("abcd"));
  // An optional text has a flag ahead, so missing and empty differ. writeString has none and
  // stores a missing text as an empty one, which readNonEmptyString turns back into a missing one.
  EXPECT_EQ(toHex(out.bytes()),
            "00"
            "010000"
            "0000"
            "000178"
            "00000002abcd");

  MemoryDataInput in(out.bytes());
  EXPECT_EQ(readOptionalString(in), std::nullopt);
  EXPECT_EQ(readOptionalString(in), L"");
  EXPECT_EQ(readNonEmptyString(in), std::nullopt);
  EXPECT_EQ(readNonEmptyString(in), L"x");
  EXPECT_EQ(readByteArray(in), fromHex("abcd"));
}

TEST(Serialization, ARepeatedTextIsStoredOnce) {
  MemoryDataOutput out;
  WriteStringTable written;
  // A new text is written as the next number and then itself, a known one as its number alone, and
  // 0 stands for a missing text. Case counts, so X is new.
  for (const wchar_t* text : {L"x", L"X", L"x"}) writeStringRef(out, text, written);
  writeStringRef(out, std::nullopt, written);
  const Bytes bytes = out.takeBytes();
  EXPECT_EQ(bytes, fromHex("00000001 000178  00000002 000158  00000001  00000000"));

  MemoryDataInput in(bytes);
  ReadStringTable read;
  // Points into the table, and has to stay valid while later texts are added.
  const std::wstring* first = readStringRef(in, read);
  EXPECT_EQ(*readStringRef(in, read), L"X");
  EXPECT_EQ(readStringRef(in, read), first);
  EXPECT_EQ(readStringRef(in, read), nullptr);
  EXPECT_EQ(*first, L"x");
}

// A writer may hash its texts ahead. Equal texts at other addresses, a text and its own start,
// texts prepared but never used and more texts than the table keeps hashes for all come out as
// they would unprepared.
TEST(Serialization, TextsPreparedAheadAreNumberedAsAnyOther) {
  std::vector<std::wstring> texts;
  for (int i = 0; i < 300; ++i) texts.push_back(L"text " + std::to_wstring(i % 120));
  std::vector<std::wstring_view> uses;
  // The views are taken only once texts is complete, as its growth would move the strings.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    uses.push_back(texts[i]);
    // The five characters "text " start at the same address as the whole text, so an address alone
    // does not identify a text.
    if (i % 7 == 0) uses.push_back(std::wstring_view(texts[i]).substr(0, 5));
  }

  MemoryDataOutput plain;
  WriteStringTable plainTable;
  for (const std::wstring_view text : uses) writeStringRef(plain, text, plainTable);

  MemoryDataOutput prepared;
  WriteStringTable preparedTable;
  const std::wstring unused = L"never written";
  constexpr std::size_t kAhead = 5;
  for (std::size_t i = 0; i < kAhead; ++i) preparedTable.prepare(uses[i]);
  for (std::size_t i = 0; i < uses.size(); ++i) {
    // Each text is prepared five uses before it is written; the loop above has done so for the
    // first five.
    if (i + kAhead < uses.size()) preparedTable.prepare(uses[i + kAhead]);
    if (i % 11 == 0) preparedTable.prepare(unused);
    writeStringRef(prepared, uses[i], preparedTable);
  }
  EXPECT_EQ(prepared.takeBytes(), plain.takeBytes());
  EXPECT_EQ(preparedTable.size(), plainTable.size());
}

TEST(Serialization, ImpossibleCountsAndIndexesFailTheStream) {
  // One byte follows each count, so two billion, two and minus one are all impossible.
  for (const char* hex : {"7fffffff 00", "00000002 00", "ffffffff 00"}) {
    const Bytes bytes = fromHex(hex);
    MemoryDataInput in(bytes);
    EXPECT_TRUE(readByteArray(in).empty());
    EXPECT_TRUE(in.failed()) << hex;
  }

  const Bytes negative = fromHex("80000000");
  MemoryDataInput in(negative);
  ReadStringTable table;
  // A missing text gives nullptr too; only failed() tells the two apart.
  EXPECT_EQ(readStringRef(in, table), nullptr);
  EXPECT_TRUE(in.failed());
}

}  // namespace
}  // namespace velmora
