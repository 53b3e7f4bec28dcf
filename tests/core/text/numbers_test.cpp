/*
 * Checks how numbers are read from text such as "3/12" and how values are written, both with
 * grouped thousands and through a printf-like format. Reading never fails: text without a number
 * gives 0, and one out of range gives the nearest limit.
 */
#include "core/text/numbers.h"

#include <gtest/gtest.h>

#include "core/text/format.h"

namespace velmora {
namespace {

TEST(Numbers, AreReadOnEitherSideOfASlash) {
  const struct {
    const wchar_t* text;
    std::int32_t leading;
    std::int32_t trailing;
  } cases[] = {{L"3/12", 3, 12}, {L" +7th / -2x", 7, -2},
               {L"42", 42, 0},   {L"x1/", 0, 0},
               {L"", 0, 0},      {L"99999999999999999999999/-99999999999", INT32_MAX, INT32_MIN}};
  for (const auto& c : cases) {
    EXPECT_EQ(leadingNumber(c.text), c.leading);
    EXPECT_EQ(trailingNumber(c.text), c.trailing);
  }
}

TEST(Format, GroupsThousands) {
  // The sign takes no part in the grouping, so -999 gets no comma. INT32_MIN is the value whose
  // negation does not fit its own type.
  const std::pair<std::int32_t, const wchar_t*> cases[] = {
      {0, L"0"}, {-999, L"-999"}, {1000, L"1,000"}, {INT32_MIN, L"-2,147,483,648"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(formatThousandsWide(value), text);
}

TEST(Format, FollowsTheCStandardAtAnyLength) {
  const std::string word(5000, 'x');
  // The exponent must have two digits; some C runtimes on Windows write three.
  EXPECT_EQ(formatText("%s %lld %zu %.1e", word.c_str(), 1LL << 40, word.size(), 1500.0),
            word + " 1099511627776 5000 1.5e+03");
}

}  // namespace
}  // namespace velmora
