/*
 * Tests copying, reading, folder making and the restoring of file times on real files in a
 * temporary folder. The Copying tests share a source file that the fixture writes anew for each
 * test, and a target whose parent folders do not exist yet.
 */
#include "core/files/file_io.h"

#include <gtest/gtest.h>

#include "core/files/file_time_guard.h"
#include "core/files/folders.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

class Copying : public testing::Test {
 protected:
  Copying() { writeFile(source_, content_); }

  // Comes first because the two paths below are built from it.
  const TempDir dir_;
  const Bytes content_ = randomBytes(1'200'000);
  const std::wstring source_ = dir_.path(L"source");
  const std::wstring target_ = dir_.path(L"new\\folder\\target");
};

TEST_F(Copying, LeavesExactlyTheSourcesBytes) {
  ASSERT_TRUE(copyFile(source_, target_));
  EXPECT_EQ(readFile(target_), content_);

  // The second copy is far shorter than the target it replaces, so the old tail has to go.
  writeFile(source_, "short");
  ASSERT_TRUE(copyFile(source_, target_));
  EXPECT_EQ(readTextFile(target_), "short");
}

TEST_F(Copying, SparesATargetOfTheSameSizeAndOneWithNoSource) {
  EXPECT_TRUE(copyFile(source_, source_));
  EXPECT_FALSE(copyFile(dir_.path(L"missing"), source_));
  EXPECT_EQ(readFile(source_), content_);
}

TEST_F(Copying, StoppedHalfWayLeavesNoTarget) {
  const CapturedLog log;
  int asked = 0;
  // The count runs on through both copies: the first is stopped at its third question, the second
  // throws at its own third, the sixth in all.
  EXPECT_FALSE(copyFile(source_, target_, [&] { return ++asked == 3; }));
  EXPECT_FALSE(pathExists(target_));

  EXPECT_FALSE(copyFile(source_, target_, [&] { return ++asked == 6 ? throw 0 : false; }));
  EXPECT_FALSE(pathExists(target_));
  EXPECT_EQ(log.text(), "Trapped exception in copyFile\n");
}

TEST_F(Copying, FailsWhenTheSourceEndsEarly) {
  File from(source_, FileMode::read);
  File to(dir_.path(L"to"), FileMode::create);
  // With nothing to copy the result is true, even though the callback says stop.
  EXPECT_TRUE(copyBytes(from, to, 0, [] { return true; }));
  EXPECT_FALSE(copyBytes(from, to, std::ssize(content_) + 1));
  EXPECT_FALSE(readWholeFile(source_, 1000));
}

TEST(TextLines, AreCutAtTheEndAndBlankOnesDropped) {
  const TempDir dir;
  writeFile(dir.path(L"text"), " a \r\n\t\r\n" + std::string(2050, 'x') + "\nlast");
  // The 2050 characters are cut after 2048 and the other two become a line of their own. Leading
  // blanks stay, trailing ones go.
  EXPECT_EQ(readTextLines(dir.path(L"text")),
            (std::vector<std::string>{" a", std::string(2048, 'x'), "xx", "last"}));
  EXPECT_FALSE(readTextLines(dir.path(L"missing")));
}

TEST(Folders, AreMadeUnlessAFileIsInTheWay) {
  const TempDir dir;
  EXPECT_TRUE(createDirectories(dir.path(L"a\\b\\")));
  EXPECT_TRUE(createDirectories(dir.path(L"a\\b")));
  writeFile(dir.path(L"a\\b\\file"), "");
  EXPECT_FALSE(createDirectories(dir.path(L"a\\b\\file")));
  EXPECT_FALSE(createParentFolders(dir.path(L"a\\b\\file\\c\\song")));
  EXPECT_TRUE(createParentFolders(L"song"));
}

TEST(FileTimeGuard, RestoresOnlyATimeThatItSaw) {
  const TempDir dir;
  const std::wstring path = dir.path(L"song");
  // Made before the file exists, so it has no time to restore.
  const FileTimeGuard tooEarly(path);
  writeFile(path, "before");
  ASSERT_TRUE(setModificationTime(path, 1'000'000'000));

  const FileTimeGuard guard(path);
  // Writing gives the file a new time, so the old one can only come back through the guard.
  writeFile(path, "after");
  EXPECT_FALSE(tooEarly.restore());
  EXPECT_TRUE(guard.restore());
  EXPECT_EQ(fileFacts(path)->modified, 1'000'000'000);
}

}  // namespace
}  // namespace velmora
