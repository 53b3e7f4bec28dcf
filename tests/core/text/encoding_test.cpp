/*
 * Checks the conversions between wide text, ANSI and UTF-8, and then Base64 in both directions.
 * What cannot be converted is replaced rather than reported, and malformed Base64 yields the bytes
 * that can still be formed.
 */
#include "core/text/encoding.h"

#include <gtest/gtest.h>

#include "core/text/base64.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

TEST(Encoding, ConvertsToAndFromAnsiAndUtf8) {
  // The expected bytes are those of Windows-1252, which has the euro sign at 0x80 but no place for
  // the third character, hence the '?'.
  EXPECT_EQ(wideToMultiByte(L"\u00e9\u20ac\u65e5"), "\xe9\x80?");
  EXPECT_EQ(multiByteToWide("\xe9\x80\x81"), L"\u00e9\u20ac\x81");
  EXPECT_EQ(wideToUtf8(L"\u00e9\xD83C\xDFB5"), "\xc3\xa9\xf0\x9f\x8e\xb5");
  EXPECT_EQ(utf8ToWide("\xc3\xa9\xf0\x9f\x8e\xb5"), L"\u00e9\xD83C\xDFB5");
  EXPECT_EQ(utf8ToWide("a\xffz"), L"a\ufffdz");
  EXPECT_EQ(wideToUtf8(L"a\xD83Cz"), "a\xef\xbf\xbdz");
}

TEST(Encoding, NullIsEmptyAndAZeroEndsTheText) {
  EXPECT_EQ(multiByteToWide(static_cast<const char*>(nullptr)), L"");
  EXPECT_EQ(wideToMultiByte(static_cast<const wchar_t*>(nullptr)), "");
  EXPECT_EQ(tryMultiByteToWide(""), L"");
  // The explicit length puts the zero inside the string; built from the literal alone, it would
  // end at the zero before the conversion saw it.
  EXPECT_EQ(multiByteToWide(std::string("a\0b", 3)), L"a");
  EXPECT_EQ(wideToUtf8(std::wstring(L"a\0b", 3)), "a");
}

TEST(Base64, MatchesTheVectorsOfRfc4648) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
    EXPECT_EQ(base64Decode(encoded), bytesOf(plain));
  }
}

// A foreign character counts as the digit 0 and is not skipped: in the last case the digits 63, 0,
// 0, 63 make fc 00 3f. A single left-over digit holds 6 bits, too few for a byte, and is dropped.
TEST(Base64, DecodesWhatItCanOfMalformedText) {
  const std::pair<const char*, const char*> cases[] = {
      {"=", ""},          {"========", ""},     {"Z", ""}, {"Zg", "66"}, {"Zm9vY", "666f6f"},
      {"Zg======", "66"}, {"/\xff!/", "fc003f"}};
  for (const auto& [text, hex] : cases) EXPECT_EQ(toHex(base64Decode(text)), hex) << text;
}

}  // namespace
}  // namespace velmora
