/*
 * Writes values to real files through a buffered output and reads them back, then checks what
 * happens with a missing or short file, an existing longer one and one that cannot be written.
 * Failures do not throw: they are remembered by the stream, logged, and asked for afterwards.
 */
#include "core/streams/file_streams.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

// Records of changing length, so that every kind of value comes to lie across a buffer's edge.
TEST(FileStreams, CarryValuesAcrossManyBuffers) {
  constexpr int kRecords = 60'000;
  const auto textOf = [](int i) { return std::wstring(i % 23, i % 5 == 0 ? L'\u20ac' : L'x'); };
  const auto shortsOf = [](int i) { return std::vector(5, static_cast<std::int16_t>(i)); };
  // Larger than the 65536-byte buffer, so it cannot pass through in one piece.
  const Bytes block = randomBytes(200'000);
  const TempDir dir;

  FileDataOutput out;
  ASSERT_TRUE(out.open(dir.path(L"data")));
  for (int i = 0; i < kRecords; ++i) {
    out.writeLong(-i);
    out.writeUTF(textOf(i));
    out.writeShorts(shortsOf(i));
    // A flush in the middle must neither lose nor repeat what is buffered.
    if (i == kRecords / 2) out.flushToDisk();
  }
  out.write(block);
  out.close();
  // Asked after close, so that a failure in writing the last buffer counts too.
  ASSERT_FALSE(out.writeFailed());

  FileDataInput in;
  ASSERT_TRUE(in.open(dir.path(L"data")));
  std::vector<std::int16_t> shorts(5);
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_EQ(in.readLong(), -i);
    ASSERT_EQ(in.readUTF(), textOf(i));
    in.readShorts(shorts);
    ASSERT_EQ(shorts, shortsOf(i));
  }
  Bytes rest(static_cast<std::size_t>(in.remaining()));
  in.read(rest);
  EXPECT_EQ(rest, block);
  EXPECT_FALSE(in.failed());
}

TEST(FileStreams, AShortFileFailsOnce) {
  const CapturedLog log;
  const TempDir dir;
  writeFile(dir.path(L"data"), "ab");
  FileDataInput in;
  EXPECT_FALSE(in.open(dir.path(L"missing")));
  ASSERT_TRUE(in.open(dir.path(L"data")));

  // Two bytes are too few for an int; this read and the next give zero.
  EXPECT_EQ(in.readInt(), 0);
  EXPECT_EQ(in.readLong(), 0);
  EXPECT_TRUE(in.failed());
  EXPECT_EQ(log.text(), "Read failed:\nToo few bytes\nRead failed: too few bytes\n");
}

TEST(FileStreams, OutputLeavesTheRestOfALongerFile) {
  const TempDir dir;
  writeFile(dir.path(L"data"), "older");
  FileDataOutput out;
  ASSERT_TRUE(out.open(dir.path(L"data")));
  // Opening does not empty the file: only the first letter of "older" changes, and a shorter
  // output keeps the old tail.
  out.writeByte('e');
  out.close();
  EXPECT_EQ(readTextFile(dir.path(L"data")), "elder");
}

TEST(FileStreams, AFailedWriteIsRememberedAndLoggedOnce) {
  const CapturedLog log;
  const TempDir dir;
  writeFile(dir.path(L"data"), "");
  FileDataOutput out;
  ASSERT_TRUE(out.open(dir.path(L"data"), FileMode::read));
  // The file is open for reading only, so writing fails. The data would fill more than four
  // buffers, yet there is one line in the log.
  out.write(Bytes(300'000));
  out.close();
  EXPECT_TRUE(out.writeFailed());
  EXPECT_THAT(log.text(), testing::StartsWith("Write failed (65536 vs. 0) "));
  EXPECT_EQ(std::ranges::count(log.text(), '\n'), 1);
}

}  // namespace
}  // namespace velmora
