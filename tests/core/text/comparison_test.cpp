/*
 * Pins down two ways of comparing text: a loose one for names, which folds case and accents and
 * skips punctuation, and a plain one that folds ASCII letters alone. Each test feeds literals to
 * free functions and compares exact results, so no test depends on another.
 */
#include <gtest/gtest.h>

#include "core/text/loose.h"
#include "core/text/no_case.h"

namespace velmora {
namespace {

// At a mismatch the result is the difference of the two folded units; when one text ends first it
// is -1 or 1. Spaces count though punctuation does not, so in "AC DC" the space meets 'd'. A
// hyphen splits a run of spaces: "a - b" has a second space where "a b" has its 'b'.
TEST(Loose, ComparesNames) {
  const struct {
    std::wstring a;
    std::wstring b;
    int expected;
  } cases[] = {{L"AC/DC", L"ac-dc", 0},
               {L"AC DC", L"AC/DC", ' ' - 'd'},
               {L"Beyonc\u00e9", L"BEYONCE", 0},
               {L"Dvo\u0159\u00e1k", L"dvorak", 0},
               {L"\u00c6on", L"aeon", 198 - 'a'},
               {L"a \t b", L"a b", 0},
               {L"a\tb", L"a b", '\t' - ' '},
               {L"a - b", L"a b", ' ' - 'b'},
               {L"name ", L"name", 0},
               {L"name", L"name ", -1},
               {L"name ", L"name ", -1},
               {L"name x", L"name ", 1},
               {L" name", L"name", ' ' - 'n'},
               {L"", LR"(-,"'.:_;/\+!()[]?)", 0},
               {L"", L"a", -1},
               {L"a", L"", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
    EXPECT_EQ(compareLoose(c.a, c.b), c.expected);
    // Equal names need equal hashes, or a hashed container would miss them. Unequal names may
    // collide, so their hashes are not compared.
    if (c.expected == 0) {
      EXPECT_EQ(hashLoose(c.a), hashLoose(c.b));
    }
  }
}

TEST(Loose, StripsOnlyTheListedAccents) {
  std::wstring stripped;
  // The position in the result is the code minus 192: the dots at 5 and 6 are 197 and 198, which
  // stay as they are.
  for (wchar_t c = 192; c <= 255; ++c) stripped += stripAccent(c) == c ? L'.' : stripAccent(c);
  EXPECT_EQ(stripped, L"AAAAA..CEEEEIIII.NOOOOO..UUUUY..aaaaa..ceeeeiiii.nooooo..uuuuy.y");
}

TEST(Loose, FindsFoldedText) {
  EXPECT_EQ(findLoose(L"", L""), 0);
  EXPECT_EQ(findLoose(L"le cafe", L"CAF\u00c9"), 3);
  EXPECT_EQ(findLoose(L"caf", L"cafe"), -1);
  EXPECT_EQ(findLoose(L"AC/DC", L"acdc"), -1);

  // Skips punctuation in the text but expects the sought part to be folded already, so "ACDC" is
  // not found. The index counts units of the unfolded text.
  EXPECT_EQ(findLooseFolded(L"", L""), 0);
  EXPECT_EQ(findLooseFolded(L"by AC/DC", L"acdc"), 3);
  EXPECT_EQ(findLooseFolded(L"AC/DC", L"ACDC"), -1);
  EXPECT_EQ(findLooseFolded(L"AC/D", L"acdc"), -1);

  EXPECT_EQ(looseKey(L"  R.\u00c9.M. - \tLive "), L"rem live ");
}

TEST(Loose, SkipsAnArticleOnlyBeforeAName) {
  for (const wchar_t* text : {L"The Band", L"tHE\tBand", L"A Band", L"An  Band"}) {
    EXPECT_EQ(skipLeadingArticle(text), L"Band");
  }
  for (const wchar_t* text : {L"", L"Theory", L"The", L"The  ", L"Anna B", L"Les Band"}) {
    EXPECT_EQ(skipLeadingArticle(text), text);
  }
}

TEST(NoCase, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(compareNoCase(L"Song.MP3", L"song.mp3"), 0);
  EXPECT_EQ(NoCaseHash()(L"Song.MP3"), NoCaseHash()(L"song.mp3"));
  EXPECT_FALSE(equalsNoCase(L"\u00c9", L"\u00e9"));
  // '_' lies between the upper and the lower case letters, so this holds only when folding goes to
  // lower case.
  EXPECT_LT(compareNoCase("_", "A"), 0);
  EXPECT_LT(compareNoCase("a", "AB"), 0);
  // Holds only if narrow characters compare as unsigned; as a signed char, 0xE9 would be negative.
  EXPECT_GT(compareNoCase("\xe9", "z"), 0);
  EXPECT_EQ(lowerCased(L"A\u00c9Z["), L"a\u00c9z[");
}

TEST(NoCase, FindsParts) {
  EXPECT_TRUE(endsWithNoCase(L"a.MP3", L".mp3") && startsWithNoCase("HTTP://x", "http://"));
  EXPECT_FALSE(endsWithNoCase(L"mp3", L".mp3") || startsWithNoCase("HTTP", "http://"));
  EXPECT_EQ(findNoCase("", ""), 0u);
  EXPECT_EQ(findNoCase("aaB", "Ab"), 1u);
  EXPECT_EQ(findNoCaseIndex("abc", "cd"), -1);
  EXPECT_EQ(findCharNoCase("abC", 'c'), 2u);
  EXPECT_EQ(findCharNoCase("abc", '\0'), 3u);
}

}  // namespace
}  // namespace velmora
