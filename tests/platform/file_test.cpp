#include "platform/file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

TEST(File, ModeDecidesWhatOpensAndWhatIsKept) {
  const struct {
    FileMode mode;
    bool makesMissingFile;
    const char* afterWritingX;
  } cases[] = {{FileMode::read, false, "old"},        {FileMode::readWrite, false, "Xld"},
               {FileMode::openOrCreate, true, "Xld"}, {FileMode::create, true, "X"},
               {FileMode::createNew, true, "old"},    {FileMode::append, true, "oldX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const TempDir dir;
    EXPECT_EQ(File(dir.path(L"missing"), c.mode).isOpen(), c.makesMissingFile);
    EXPECT_FALSE(File(dir.path(), c.mode).isOpen());

    writeFile(dir.path(L"file"), "old");
    File(dir.path(L"file"), c.mode).write(bytesOf("X"));
    EXPECT_EQ(readTextFile(dir.path(L"file")), c.afterWritingX);
  }
}

TEST(File, SeeksReadsAndTruncates) {
  const TempDir dir;
  File file(dir.path(L"file"), FileMode::create);
  ASSERT_TRUE(file.writeAll(bytesOf("0123456789")));
  ASSERT_TRUE(file.seek(4));
  ASSERT_TRUE(file.truncate(6));
  EXPECT_TRUE(file.flushToDisk());
  EXPECT_EQ(file.position(), 4);
  EXPECT_EQ(file.size(), 6);

  Bytes buffer = bytesOf("....");
  EXPECT_EQ(file.read(buffer), 2u);
  EXPECT_EQ(buffer, bytesOf("45.."));

  constexpr std::int64_t kBeyond32Bits = 5'000'000'000;
  EXPECT_TRUE(file.seek(kBeyond32Bits));
  EXPECT_EQ(file.position(), kBeyond32Bits);
  EXPECT_FALSE(file.seek(-1));
}

TEST(File, MovedFromFileIsClosedAndFailsEverything) {
  const TempDir dir;
  File first(dir.path(L"file"), FileMode::create);
  const File second = std::exchange(first, File());
  EXPECT_EQ(second.size(), 0);

  Bytes buffer(1);
  EXPECT_FALSE(first.isOpen() || first.writeAll(buffer) || first.read(buffer) > 0 ||
               first.seek(0) || first.size() || first.truncate(0) || first.flushToDisk());
}

}  // namespace
}  // namespace velmora
