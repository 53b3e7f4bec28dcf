#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

TEST(FileSystem, ListsAFolderWithTheFactsOfItsEntries) {
  const TempDir dir;
  const std::wstring name = L"Bj\u00f6rk \u65e5\u672c \xD83C\xDFB5.mp3";
  writeFile(dir.path(name), "12345");
  ASSERT_TRUE(setModificationTime(dir.path(name), 1'234'567'890));
  ASSERT_TRUE(setReadOnly(dir.path(name), true));
  ASSERT_TRUE(createFolder(dir.path(L"sub")));

  auto entries = listFolder(dir.path()).value();
  std::ranges::sort(entries, {}, &FolderEntry::name);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, name);
  for (const FileFacts& facts : {entries[0].facts, fileFacts(dir.path(name)).value()}) {
    EXPECT_EQ(facts.size, 5);
    EXPECT_EQ(facts.modified, 1'234'567'890);
    EXPECT_TRUE(facts.isReadOnly);
    EXPECT_FALSE(facts.isFolder);
  }
  EXPECT_TRUE(entries[1].facts.isFolder);

  EXPECT_TRUE(listFolder(dir.path(L"sub")).value().empty());
  EXPECT_FALSE(listFolder(dir.path(L"missing")));
  EXPECT_FALSE(listFolder(dir.path(name)));
}

TEST(FileSystem, OnlyReplaceOverwrites) {
  const TempDir dir;
  const auto a = dir.path(L"a"), b = dir.path(L"b"), c = dir.path(L"c");
  writeFile(a, "new");
  writeFile(b, "old");

  EXPECT_FALSE(renameFile(a, b));
  EXPECT_FALSE(replaceFile(c, b));
  EXPECT_EQ(readTextFile(b), "old");

  EXPECT_TRUE(replaceFile(a, b));
  EXPECT_TRUE(renameFile(b, c));
  EXPECT_EQ(readTextFile(c), "new");
  EXPECT_FALSE(pathExists(a) || pathExists(b));
}

TEST(FileSystem, ReachesPathsLongerThan260Characters) {
  const TempDir dir;
  const std::wstring part(150, L'x');
  const std::wstring folder = dir.path(part + L'\\' + part);
  writeFile(folder + L"\\song", "deep");
  EXPECT_EQ(readTextFile(folder + L"\\song"), "deep");
  EXPECT_EQ(listFolder(folder).value().size(), 1u);
}

TEST(FileSystem, RecyclingNeverTakesMoreThanOneFile) {
  const TempDir dir;
  writeFile(dir.path(L"a.mp3"), "");
  EXPECT_FALSE(recycleFile(dir.path(L"*.mp3")));
  EXPECT_FALSE(recycleFile(dir.path()));
  EXPECT_TRUE(pathExists(dir.path(L"a.mp3")));
}

}  // namespace
}  // namespace velmora
