/*
 * Checks the path functions on Windows-style text: completing a path from a base, leading from one
 * file to another, taking paths apart and splitting command lines.
 */
#include "core/files/path.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"

namespace velmora {
namespace {

TEST(Path, IsCompletedFromItsBase) {
  const struct {
    const wchar_t* base;
    const wchar_t* path;
    std::wstring expected;
    // True when the base supplied something, if only the drive, as for \b.mp3.
    bool relative;
  } cases[] = {{LR"(C:\lists\a.m3u)", LR"(D:\x\..\b.mp3)", LR"(D:\b.mp3)", false},
               {LR"(C:\lists\a.m3u)", LR"(\\.\share\b.mp3)", LR"(\\.\share\b.mp3)", false},
               {LR"(C:\lists\a.m3u)", L"../music/b.mp3", LR"(C:\music\b.mp3)", true},
               {LR"(C:\lists\)", L"b.mp3", LR"(C:\lists\b.mp3)", true},
               {LR"(E:\lists\a.m3u)", LR"(\b.mp3)", LR"(E:\b.mp3)", true},
               {L"a.m3u", L"b.mp3", joinPath(currentFolder(), L"b.mp3"), true},
               {LR"(C:\lists\)", L"", L"", false}};
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves it unset fails.
    bool relative = !c.relative;
    EXPECT_EQ(normalizePath(c.base, c.path, &relative), c.expected);
    EXPECT_EQ(relative, c.relative) << c.expected;
  }

  const std::wstring tooLong = LR"(C:\.\)" + std::wstring(300, L'x');
  EXPECT_EQ(normalizePath(tooLong), tooLong);
}

TEST(Path, LeadsFromOneFileToAnother) {
  // The common part ends at a backslash: ab and ac share a letter but no folder.
  EXPECT_EQ(relativePath(LR"(C:\m\ab\1)", LR"(C:\m\ac\2)", false), R"(..\ac\2)");
  EXPECT_EQ(relativePath(LR"(C:\m\a\1)", LR"(C:\M\a\2)", true), "2");
  // With case counting, m and M are different folders, so the way climbs two levels to the drive.
  EXPECT_EQ(relativePath(LR"(C:\m\a\1)", LR"(C:\M\a\2)", false), R"(..\..\M\a\2)");
  EXPECT_EQ(relativePath(LR"(C:\m\1)", LR"(D:\m\2)", true), R"(D:\m\2)");

  // Only the part after the replaced prefix gets backslashes.
  EXPECT_EQ(rebasePath(L"/mnt/a/b", L"/mnt", L"M:/x"), LR"(M:/x\a\b)");
  EXPECT_EQ(rebasePath(L"/MNT/a", L"/mnt", L"M:"), L"/MNT/a");
}

TEST(Path, ComesApartAndTogether) {
  const std::wstring path = LR"(C:\music\a.b.mp3)";
  EXPECT_EQ(pathComponentFromEnd(path, 0), L"a.b.mp3");
  EXPECT_EQ(pathComponentFromEnd(path, 2), L"C:");
  EXPECT_EQ(pathComponentFromEnd(path, 3), std::nullopt);
  EXPECT_EQ(pathComponentFromEnd(LR"(C:\)", 0), L"");
  // The cut is at the first dot of the file name; the folder's dot does not count.
  EXPECT_EQ(baseNameWithoutExtension(L"x.y/a.b.mp3"), L"a");
  EXPECT_EQ(joinPath(folderOf(path), fileNameOf(path)), path);
  EXPECT_EQ(joinPath(LR"(C:\)", LR"(\a)"), LR"(C:\a)");
  EXPECT_EQ(stripTrailingBackslash(LR"(C:\)"), LR"(C:\)");
  EXPECT_EQ(stripTrailingBackslash(LR"(C:\a\)"), LR"(C:\a)");
}

TEST(Path, CommandLinesSplitAtWhiteSpaceOutsideQuotes) {
  // A closing quote ends an argument even without a space after it, an empty pair gives none, and
  // a quote inside a word is kept.
  EXPECT_EQ(splitCommandLine(L" a\t \"b c\"d \"\" e\"f \"open end"),
            (std::vector<std::wstring>{L"a", L"b c", L"d", L"e\"f", L"open end"}));
}

}  // namespace
}  // namespace velmora
