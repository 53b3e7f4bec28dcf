/*
 * Checks the binary format in memory, byte by byte: big-endian numbers, and texts that carry their
 * length in bytes ahead of a modified UTF-8. The inputs read a span of bytes and keep two
 * conditions apart, running short and having failed. Damaged and overlong texts are covered as
 * well.
 */
#include "core/streams/memory_streams.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/error.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

TEST(DataStreams, NumbersAreBigEndian) {
  MemoryDataOutput out;
  // Only the low eight bits are written, here ff.
  out.writeByte(0x1FF);
  out.writeBoolean(true);
  out.writeShort(-2);
  out.writeInt(-2);
  out.writeLong(std::numeric_limits<std::int64_t>::min());
  out.writeDouble(-2.5);
  out.writeShorts(std::array<std::int16_t, 2>{0x0102, -3});
  const Bytes bytes = out.takeBytes();
  EXPECT_EQ(bytes, fromHex("ff 01 fffe fffffffe 8000000000000000 c004000000000000 0102 fffd"));
  EXPECT_EQ(out.size(), 0u);

  MemoryDataInput in(bytes);
  EXPECT_EQ(in.readByte(), 255);
  EXPECT_TRUE(in.readBoolean());
  // Single shorts and bytes come back unsigned, so the -2 written as fffe is 65534, while
  // readShorts keeps the sign.
  EXPECT_EQ(in.readShort(), 65534);
  EXPECT_EQ(in.readInt(), -2);
  EXPECT_EQ(in.readLong(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(in.readDouble(), -2.5);
  std::array<std::int16_t, 2> shorts{};
  in.readShorts(shorts);
  EXPECT_EQ(shorts, (std::array<std::int16_t, 2>{0x0102, -3}));
  EXPECT_FALSE(in.ranShort());
}

TEST(DataStreams, ANumberPastTheEndOfMemoryIsZeroAndNoFailure) {
  const Bytes bytes = fromHex("ffffff");
  MemoryDataInput in(bytes);
  // One times three fits the three bytes, two times two does not, and a negative count is refused.
  EXPECT_TRUE(in.canHold(1, 3));
  EXPECT_FALSE(in.canHold(2, 2) || in.canHold(-1));
  EXPECT_EQ(in.readInt(), 0);
  EXPECT_EQ(in.readUTF(), L"");
  EXPECT_TRUE(in.ranShort());
  EXPECT_FALSE(in.failed());
}

TEST(DataStreams, OnlyTheFirstFailureIsKept) {
  MemoryDataInput in(std::span<const std::uint8_t>{});
  in.versionError("Song", 33);
  in.fail("later");
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(in.errorText(), "Invalid version in Song: 33");
}

TEST(StreamText, IsCountedModifiedUtf8) {
  // The count is of bytes, not characters. The last text is a surrogate pair, written as two
  // halves of three bytes each where standard UTF-8 has four bytes.
  const std::pair<std::wstring, const char*> cases[] = {
      {L"", "0000"},
      {L"Ab\x7f", "0003 41627f"},
      {L"\u00e9", "0002 c3a9"},
      {L"\x80\u07ff\u0800", "0007 c280 dfbf e0a080"},
      {L"\u20ac", "0003 e282ac"},
      {L"\xD83C\xDFB5", "0006 eda0bc edbeb5"}};
  for (const auto& [text, hex] : cases) {
    const Bytes bytes = fromHex(hex);
    MemoryDataOutput out;
    out.writeUTF(text);
    EXPECT_EQ(out.takeBytes(), bytes);
    EXPECT_EQ(MemoryDataInput(bytes).readUTF(), text);
  }

  MemoryDataOutput out;
  out.writeUTF("\xe9");
  // The text ends at its first zero character, so only the A is written.
  out.writeUTF(std::wstring(L"A\0B", 3));
  EXPECT_EQ(out.takeBytes(), fromHex("0002 c3a9 0001 41"));
}

TEST(StreamText, OddBytesEndItWhereTheFormatSays) {
  // A malformed byte stops reading on the spot, but after a zero character the counted bytes are
  // still consumed. A sequence may run past the count, as in the fifth case. The second byte is
  // not checked, only masked: 29 and a9 have the same low six bits, so c3 29 also gives e9.
  const struct {
    const char* hex;
    std::wstring text;
    std::uint64_t left;
  } cases[] = {{"0003 41 80 42", L"A", 1},      {"0003 41 f0 42", L"A", 1},
               {"0004 41 c080 42", L"A", 0},    {"0003 41 00 42", L"A", 0},
               {"0001 c3 a9 42", L"\u00e9", 1}, {"0002 c3 29", L"\u00e9", 0},
               {"ffff 41 e282", L"A", 0}};
  for (const auto& c : cases) {
    const Bytes bytes = fromHex(c.hex);
    MemoryDataInput in(bytes);
    EXPECT_EQ(in.readUTF(), c.text) << c.hex;
    EXPECT_EQ(in.remaining(), c.left) << c.hex;
  }
}

TEST(StreamText, NarrowAndLegacyFormsKeepEightBits) {
  const Bytes bytes = fromHex("0008 c3a9 c280 c48d c593");
  // The literal is split because \x80 would take the c as another hexadecimal digit.
  EXPECT_EQ(MemoryDataInput(bytes).readNarrowUTF(),
            "\xe9\x80"
            "cS");

  MemoryDataInput legacy(bytes);
  // Now readUTF goes through the narrow form and widens it as Windows-1252, where 80 is the euro
  // sign.
  legacy.setLegacyNarrowUTF(true);
  EXPECT_EQ(legacy.readUTF(), L"\u00e9\u20accS");
}

TEST(StreamText, BeyondTheLimitThrowsAndWritesNothing) {
  // 21845 characters of three bytes make 65535, the most a two-byte count can hold.
  const std::wstring longest(65535 / 3, L'\u20ac');
  MemoryDataOutput out;
  EXPECT_THROW(out.writeUTF(longest + L'x'), Error);
  EXPECT_EQ(out.size(), 0u);
  out.writeUTF(longest);
  EXPECT_EQ(MemoryDataInput(out.bytes()).readUTF(), longest);

  EXPECT_EQ(fitToStreamText(longest + L'x'), longest);
  // Three bytes are left, enough for half the surrogate pair, but the pair is dropped whole.
  EXPECT_EQ(fitToStreamText(longest.substr(1) + L"\xD83C\xDFB5"), longest.substr(1));
}

}  // namespace
}  // namespace velmora
