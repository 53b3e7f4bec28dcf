/*
 * Replaces the string lookup with one that counts its calls and returns a text set by the test,
 * then checks caching, copying and formatting.
 */
#include "core/istring.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/captured_log.h"

namespace velmora {
namespace {

class IStrings : public testing::Test {
 protected:
  IStrings() {
    lookups = 0;
    // The lookup captures nothing, so its counter and answer are static, and the counter is reset
    // for each test.
    setFrontEndStringLookup([](std::int32_t) {
      ++lookups;
      return answer;
    });
  }
  ~IStrings() override { setFrontEndStringLookup(nullptr); }

  static inline int lookups;
  static inline std::wstring answer;
};

TEST_F(IStrings, AreLookedUpOnceUntilCleared) {
  // Destroyed before clearAllCaches runs, which must then reach only strings that still exist.
  auto gone = std::make_unique<IString>(40133);
  gone.reset();
  IString text(40132);
  // Asks for no lookup, or the count below would be 2.
  EXPECT_EQ(IString().getText(), L"");

  answer = L"first";
  EXPECT_EQ(text.length(), 5u);
  answer = L"second";
  EXPECT_EQ(text.getText(), L"first");
  EXPECT_EQ(lookups, 1);

  text.clearCache();
  EXPECT_EQ(text.getText(), L"second");
  answer = L"third";
  IString::clearAllCaches();
  EXPECT_EQ(text.getText(), L"third");
}

TEST_F(IStrings, CopyingIsLogged) {
  const CapturedLog log;
  answer = L"text";
  const IString text(40132);
  EXPECT_EQ(IString(text).getText(), L"text");
  EXPECT_EQ(log.text(), "Unexpected call to IString copy constructor.\n");
}

TEST_F(IStrings, FormattingFillsOnePlaceAndActsOnNoOtherConversion) {
  // Only the first %s is filled, %% becomes a single percent sign, and the %s inside the inserted
  // text stays as it is.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"Mix of %s!", L"Mix of 5%s!"},
      {L"no place", L"no place"},
      {L"%n %999d %s %s %", L"%n %999d 5%s %s %"},
      {L"100%%s %s", L"100%s 5%s"}};
  for (const auto& [format, expected] : cases) {
    answer = format;
    EXPECT_EQ(formatIString(IString(40132), L"5%s"), expected);
  }
}

}  // namespace
}  // namespace velmora
