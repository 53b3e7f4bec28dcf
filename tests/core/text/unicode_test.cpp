/*
 * Checks the UTF-8 validators, a simple decoder, and the converters between UTF-8, UTF-16 and
 * UTF-32. The converters work on a source and a target that they shorten as they go, so the tests
 * compare the result code together with what was written and what was left. The last test covers
 * the wrapper that turns any failure into an empty text and a line in the log.
 */
#include <gtest/gtest.h>

#include "core/text/unicode/utf8.h"
#include "core/text/unicode/utf_conversion.h"
#include "support/captured_log.h"

namespace velmora {
namespace {

using enum ConversionMode;
using enum ConversionResult;

// The result, what was written and how many source units were left.
template <typename Source, typename Target>
auto outcome(ConversionResult convert(Source&, std::span<Target>&, ConversionMode),
             std::type_identity_t<Source> source, ConversionMode mode, std::size_t room = 16) {
  // The string provides the room and the span marks its unused part. A converter moves the start
  // of the span past what it writes, so the difference in size is the number of units written.
  std::basic_string<Target> written(room, 0);
  std::span<Target> unused(written);
  const ConversionResult result = convert(source, unused, mode);
  written.resize(room - unused.size());
  return std::tuple(result, written, static_cast<int>(source.size()));
}

TEST(Utf8, OnlyShortestFormsOfRealCodePointsAreLegal) {
  for (const char* legal : {"A", "\xc2\x80", "\xe0\xa0\x80", "\xed\x9f\xbf", "\xf4\x8f\xbf\xbf"}) {
    EXPECT_TRUE(isLegalUtf8(legal)) << legal;
  }
  // In order: nothing, a lone continuation byte, an overlong zero, a missing continuation byte,
  // another overlong form, a surrogate, an overlong U+FFFF, U+110000 and a five-byte form.
  for (const char* illegal : {"", "\x80", "\xc0\x80", "\xc3\x29", "\xe0\x80\x80", "\xed\xa0\x80",
                              "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80"}) {
    EXPECT_FALSE(isLegalUtf8(illegal)) << illegal;
  }
  EXPECT_TRUE(isLegalUtf8Sequence("\xc3\xa9 and more"));
  EXPECT_FALSE(isLegalUtf8Sequence("\xc3"));
  EXPECT_TRUE(isWellFormedUtf8("a\xc3\xa9\xf0\x9f\x8e\xb5"));
  // The stray byte after the zero does no harm because the check ends at the zero.
  EXPECT_TRUE(isWellFormedUtf8(std::string_view("\xc3\xa9\0\xe9", 4)));
  EXPECT_FALSE(isWellFormedUtf8("Caf\xe9"));
  EXPECT_FALSE(isWellFormedUtf8("a\xc3\xa9\xe2\x82"));
}

// A sequence cut off at the end still looks like UTF-8, while a bad byte does not. This decoder
// also stops at four-byte sequences.
TEST(Utf8, DecodingStopsAtABadOrCutOffSequence) {
  const struct {
    const char* text;
    std::wstring decoded;
    bool whole;
    bool looksRight;
  } cases[] = {{"", L"", true, true},
               {"a\xc3\xa9\xe2\x82\xac", L"a\u00e9\u20ac", true, true},
               {"a\xe2\x82", L"a", false, true},
               {"a\x80z", L"a", false, false},
               {"a\xf0\x9f\x8e\xb5", L"a", false, false}};
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so the check fails if decodeUtf8 leaves it
    // unset.
    bool whole = !c.whole;
    EXPECT_EQ(decodeUtf8(c.text, &whole), c.decoded);
    EXPECT_EQ(whole, c.whole) << c.text;
    EXPECT_EQ(looksLikeUtf8(c.text), c.looksRight) << c.text;
  }
}

TEST(UtfConversion, StopsAtTheCharacterThatIsTheTrouble) {
  // The note needs a surrogate pair but only one unit is free, so neither half is written and all
  // four of its bytes remain.
  EXPECT_EQ(outcome(convertUtf8ToUtf16, "a\xf0\x9f\x8e\xb5", strict, 2),
            std::tuple(targetExhausted, L"a", 4));
  EXPECT_EQ(outcome(convertUtf8ToUtf16, "a\xc3", lenient), std::tuple(sourceExhausted, L"a", 1));
  EXPECT_EQ(outcome(convertUtf8ToUtf32, "a\xc0\x80z", lenient), std::tuple(sourceIllegal, U"a", 3));
  EXPECT_EQ(outcome(convertUtf16ToUtf8, L"a\xD83C", lenient), std::tuple(sourceExhausted, "a", 1));
}

TEST(UtfConversion, ModeDecidesOnLoneSurrogatesAndValuesBeyondUnicode) {
  EXPECT_EQ(outcome(convertUtf16ToUtf32, L"\xDC00z", strict), std::tuple(sourceIllegal, U"", 2));
  EXPECT_EQ(outcome(convertUtf16ToUtf32, L"\xDC00z", lenient), std::tuple(ok, U"\xDC00z", 0));
  EXPECT_EQ(outcome(convertUtf32ToUtf16, U"\xD800z", strict), std::tuple(sourceIllegal, L"", 2));
  EXPECT_EQ(outcome(convertUtf32ToUtf16, U"\xD800z", lenient), std::tuple(ok, L"\ufffdz", 0));
  // Unlike with the surrogate above, sourceIllegal does not mean a stop here: the value is passed
  // over and 'z' still converted. To UTF-8, even lenient mode reports it, after writing U+FFFD.
  EXPECT_EQ(outcome(convertUtf32ToUtf16, U"\x110000z", strict), std::tuple(sourceIllegal, L"z", 0));
  EXPECT_EQ(outcome(convertUtf32ToUtf16, U"\x110000z", lenient), std::tuple(ok, L"\ufffdz", 0));
  EXPECT_EQ(outcome(convertUtf32ToUtf8, U"\x110000z", lenient),
            std::tuple(sourceIllegal, "\xef\xbf\xbdz", 0));
}

TEST(UtfConversion, AWholeTextConvertsOrIsDroppedAndLogged) {
  const CapturedLog log;
  EXPECT_EQ(utf8ToUtf16Buffer("a\xf0\x9f\x8e\xb5"), L"a\xD83C\xDFB5");
  EXPECT_EQ(utf8ToUtf16Buffer("a\xc3"), L"");
  EXPECT_EQ(log.text(), "Error converting UTF8 to UTF16: sourceExhausted\n");
}

}  // namespace
}  // namespace velmora
