/*
 * Checks the functions that prepare text for display or filters: trimming, collapsing, shortening
 * and title case, and after them two reversible scramblings. All take a text and return a new one.
 */
#include "core/text/tidy.h"

#include <gtest/gtest.h>

#include "core/text/scramble.h"
#include "core/text/title_case.h"

namespace velmora {
namespace {

TEST(Tidy, TrimsWhiteSpaceButNotTheNoBreakSpace) {
  EXPECT_EQ(trimWide(L"\u3000 two  words\r\n"), L"two  words");
  EXPECT_EQ(trimWide(L" \t "), L"");
  EXPECT_EQ(trimWide(L"\u00a0x "), L"\u00a0x");
  EXPECT_EQ(trimNarrow("\v\xa0x\x85 "), "\xa0x\x85");
}

TEST(Tidy, CollapsesSpacesAndReplacesSpecials) {
  // Underscores count as spaces, but a tab does not and therefore survives.
  EXPECT_EQ(collapseSpaces(L"__a_ b\t_"), L"a b\t");
  EXPECT_EQ(collapseSpaces(L"   "), L"");
  EXPECT_EQ(replaceFilterSpecials(L"a-!()*+:[]{}~"), L"a-" + std::wstring(11, L'?'));
}

// The limit includes the ellipsis: 7 leaves 5 characters, of which bothEnds gives the odd one to
// the front. The middle needs two ellipses; a limit of 4 would leave nothing between them, so the
// text comes back whole.
TEST(Tidy, ShortensAroundAnEllipsis) {
  const std::wstring text = L"0123456789";
  EXPECT_EQ(shortenText(text, 7, L"..", Keep::end), L"..56789");
  EXPECT_EQ(shortenText(text, 7, L"..", Keep::bothEnds), L"012..89");
  EXPECT_EQ(shortenText(text, 7, L"..", Keep::start), L"01234..");
  EXPECT_EQ(shortenText(text, 8, L"..", Keep::middle), L"..3456..");
  EXPECT_EQ(shortenText(text, 4, L"..", Keep::middle), text);
  EXPECT_EQ(shortenText(text, 10, L"..", Keep::start), text);
}

TEST(TitleCase, KnowsSmallAndFixedWords) {
  // Small words are lowered only between the first and the last word, hence both "The".
  EXPECT_EQ(titleCase(L"  the END  OF the ", true), L"The End of The");
  EXPECT_EQ(titleCase(L"end of days", false), L"End Of Days");
  EXPECT_EQ(titleCase(L"dj x FEAT. r&b iii", true), L"DJ X feat. R&B III");
  // A letter after a hyphen, a parenthesis or a dot is raised, one after an apostrophe is not.
  EXPECT_EQ(titleCase(L"'N' (hip-hop) r.e.m. DON'T", true), L"'n' (Hip-Hop) R.E.M. Don't");
  EXPECT_EQ(titleCase(L"\u0159EKA", true), L"\u0159eka");
  EXPECT_EQ(titleCase(L" \t", true), L"");
}

TEST(Scramble, HidesATextAndIsItsOwnInverse) {
  EXPECT_EQ(rot13Narrow("AMNZ amnz 9\xe9"), "NZAM nzam 9\xe9");
  const std::wstring text(60, L'\u20ac');
  EXPECT_NE(xorScramble(text), text);
  EXPECT_EQ(xorScramble(xorScramble(text)), text);
}

}  // namespace
}  // namespace velmora
