// Our conversions against the system's own tools, over random input.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/text/base64.h"
#include "core/text/encoding.h"
#include "core/text/unicode/utf8.h"
#include "core/text/unicode/utf_conversion.h"
#include "support/posix/run_tool.h"
#include "support/temp_dir.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

// Writes the input's memory unchanged to a temporary file, passes that file as the last argument
// and returns what the tool prints. Wider units keep the machine's byte order, which is why the
// iconv calls below name little-endian forms.
template <typename Units>
std::string filtered(std::vector<std::string> command, const Units& input) {
  const TempDir dir;
  writeFile(dir.path(L"input"), std::string_view(reinterpret_cast<const char*>(input.data()),
                                                 input.size() * sizeof(input[0])));
  command.push_back(dir.nativePath(L"input"));
  const ToolResult result = runTool(command);
  EXPECT_TRUE(result.succeeded()) << result.errors;
  return result.output;
}

// Puts each UTF-16 unit into one wchar_t, even where that is wider, so a surrogate pair stays two
// elements. The number of bytes has to be even, since all of them are copied.
std::wstring unitsOfUtf16(const std::string& bytes) {
  std::u16string units(bytes.size() / 2, 0);
  std::memcpy(units.data(), bytes.data(), bytes.size());
  return {units.begin(), units.end()};
}

// Of every length in UTF-8 alike.
std::u32string randomCodePoints(std::size_t count) {
  constexpr std::array<char32_t, 4> kLimits = {0x7F, 0x7FF, 0xFFFF, kLastCodePoint};
  std::mt19937 generator;
  std::u32string text;
  while (text.size() < count) {
    // The limit changes with each character added, so a quarter of the text is drawn below each
    // one. The 1 keeps out the zero character, and a rejected surrogate is drawn again under the
    // same limit.
    const auto c = static_cast<char32_t>(1 + generator() % kLimits[text.size() % kLimits.size()]);
    if (!isSurrogate(c)) text += c;
  }
  return text;
}

// The converter alone decides the source type; type_identity_t keeps the argument out of the
// deduction, so a string can convert to what the function takes.
template <typename Source, typename Target>
std::basic_string<Target> converted(ConversionResult convert(Source&, std::span<Target>&,
                                                             ConversionMode),
                                    std::type_identity_t<Source> source) {
  // Four units for each source unit is enough for the largest case, one code point as four UTF-8
  // bytes.
  std::basic_string<Target> result(4 * source.size(), 0);
  std::span<Target> unused(result);
  EXPECT_EQ(convert(source, unused, ConversionMode::strict), ConversionResult::ok);
  // The converter moves the span past what it wrote, so the length is the whole less what is left.
  return result.substr(0, result.size() - unused.size());
}

TEST(OutsideTools, AgreeOnBase64) {
  // Base64 works in groups of three bytes, and these sizes leave remainders of 0, 1 and 2, both
  // small and large.
  for (const std::uint32_t size : {1, 2, 3, 565, 3000, 3001, 3002}) {
    const Bytes bytes = randomBytes(size, size);
    const std::string text = filtered({"base64", "-w0"}, bytes);
    EXPECT_EQ(base64Encode(bytes), text);
    EXPECT_EQ(base64Decode(text), bytes);
  }
}

TEST(OutsideTools, AgreeOnTheUnicodeForms) {
  const std::u32string utf32 = randomCodePoints(20'000);
  const std::string utf8 = filtered({"iconv", "-fUTF-32LE", "-tUTF-8"}, utf32);
  const std::wstring utf16 = unitsOfUtf16(filtered({"iconv", "-fUTF-32LE", "-tUTF-16LE"}, utf32));

  // Compared inside EXPECT_TRUE, so that a failure does not print 20,000 characters.
  EXPECT_TRUE(converted(convertUtf32ToUtf8, utf32) == utf8);
  EXPECT_TRUE(converted(convertUtf32ToUtf16, utf32) == utf16);
  EXPECT_TRUE(converted(convertUtf16ToUtf8, utf16) == utf8);
  EXPECT_TRUE(converted(convertUtf16ToUtf32, utf16) == utf32);
  EXPECT_TRUE(converted(convertUtf8ToUtf16, utf8) == utf16);
  EXPECT_TRUE(converted(convertUtf8ToUtf32, utf8) == utf32);
  EXPECT_TRUE(wideToUtf8(utf16) == utf8);
  EXPECT_TRUE(utf8ToWide(utf8) == utf16);
}

TEST(OutsideTools, AgreeOnTheEightBitCodePages) {
  std::string text;
  for (int byte = 1; byte < 256; ++byte) text += static_cast<char>(byte);
  EXPECT_EQ(latin1ToUtf8(text), filtered({"iconv", "-fLATIN1", "-tUTF-8"}, text));

  // Windows-1252 has no character for these five bytes, so they are taken out before iconv sees
  // them.
  for (const char undefined : std::string_view("\x81\x8d\x8f\x90\x9d")) std::erase(text, undefined);
  const std::string utf8 = filtered({"iconv", "-fCP1252", "-tUTF-8"}, text);
  EXPECT_EQ(windows1252ToUtf8(text), utf8);
  EXPECT_EQ(wideToUtf8(multiByteToWide(text)), utf8);
  EXPECT_EQ(wideToMultiByte(utf8ToWide(utf8)), text);
}

}  // namespace
}  // namespace velmora
