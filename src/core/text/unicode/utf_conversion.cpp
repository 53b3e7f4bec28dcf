/*
 * Converts between UTF-8, UTF-16 and UTF-32 through one loop, convertUnits. An overload of
 * firstCharacter for each source form reads one code point and its length, an encoder puts it in
 * the target form, and both views then move on together. Since they move only once a character has
 * been written whole or dropped, a caller can resume with the same views after a stop.
 */
#include "core/text/unicode/utf_conversion.h"

#include <algorithm>

#include "core/log.h"
#include "core/text/characters.h"
#include "platform/unicode.h"

namespace velmora {
namespace {

using enum ConversionResult;

// The character at the start of a source, or why there is none.
struct FirstCharacter {
  ConversionResult result = ok;
  char32_t value = 0;
  std::size_t length = 1;
};

FirstCharacter firstCharacter(std::string_view source, ConversionMode) {
  const std::size_t length = utf8SequenceLength(source.front());
  // Length comes before legality, so a sequence cut off at the end counts as exhausted, not
  // illegal.
  if (length > source.size()) return {sourceExhausted};
  const std::string_view sequence = source.substr(0, length);
  if (!isLegalUtf8(sequence)) return {sourceIllegal};
  return {ok, fromUtf8(sequence), length};
}

FirstCharacter firstCharacter(std::wstring_view source, ConversionMode mode) {
  const char32_t unit = codeOf(source.front());
  // A high half at the very end is exhausted in either mode, as its partner may come with the next
  // piece. D83D DE00 joins to U+1F600, two units long; D83D before any unit but a low half falls
  // through to the rule for lone surrogates.
  if (isHighSurrogate(unit)) {
    if (source.size() < 2) return {sourceExhausted};
    const char32_t next = codeOf(source[1]);
    if (isLowSurrogate(next)) return {ok, joinSurrogates(unit, next), 2};
  }
  if (isSurrogate(unit) && mode == ConversionMode::strict) return {sourceIllegal};
  return {ok, unit};
}

FirstCharacter firstCharacter(std::u32string_view source, ConversionMode mode) {
  // Values above the last code point pass here as ok; convertUnits deals with them.
  if (!isSurrogate(source.front())) return {ok, source.front()};
  if (mode == ConversionMode::strict) return {sourceIllegal};
  return {ok, kReplacementCharacter};
}

constexpr CodeUnits<char32_t> toUtf32(char32_t c) { return {{c}, 1}; }

// What to do with a value above the last code point, which only UTF-32 can hold.
enum class BeyondUnicode { replace, replaceAndReport, dropAndReport };

template <typename SourceUnit, typename TargetUnit>
ConversionResult convertUnits(std::basic_string_view<SourceUnit>& source,
                              std::span<TargetUnit>& target, ConversionMode mode,
                              CodeUnits<TargetUnit> encode(char32_t),
                              BeyondUnicode beyondUnicode = BeyondUnicode::replaceAndReport) {
  ConversionResult result = ok;
  while (!source.empty()) {
    const FirstCharacter first = firstCharacter(source, mode);
    if (first.result != ok) return first.result;

    const bool isBeyond = first.value > kLastCodePoint;
    auto encoded = encode(isBeyond ? kReplacementCharacter : first.value);
    // Reporting does not stop the loop: the result is remembered while later characters are still
    // converted.
    if (isBeyond && beyondUnicode != BeyondUnicode::replace) result = sourceIllegal;
    if (isBeyond && beyondUnicode == BeyondUnicode::dropAndReport) encoded.size = 0;
    // Checked before anything is written, so no character is split between two targets. A dropped
    // one has size 0 and always fits.
    if (encoded.size > target.size()) return targetExhausted;

    std::ranges::copy(encoded.view(), target.begin());
    target = target.subspan(encoded.size);
    source.remove_prefix(first.length);
  }
  return result;
}

}  // namespace

ConversionResult convertUtf8ToUtf16(std::string_view& source, std::span<wchar_t>& target,
                                    ConversionMode mode) {
  return convertUnits(source, target, mode, toUtf16);
}

ConversionResult convertUtf8ToUtf32(std::string_view& source, std::span<char32_t>& target,
                                    ConversionMode mode) {
  return convertUnits(source, target, mode, toUtf32);
}

ConversionResult convertUtf16ToUtf8(std::wstring_view& source, std::span<char>& target,
                                    ConversionMode mode) {
  return convertUnits(source, target, mode, toUtf8);
}

ConversionResult convertUtf16ToUtf32(std::wstring_view& source, std::span<char32_t>& target,
                                     ConversionMode mode) {
  return convertUnits(source, target, mode, toUtf32);
}

ConversionResult convertUtf32ToUtf8(std::u32string_view& source, std::span<char>& target,
                                    ConversionMode mode) {
  return convertUnits(source, target, mode, toUtf8);
}

ConversionResult convertUtf32ToUtf16(std::u32string_view& source, std::span<wchar_t>& target,
                                     ConversionMode mode) {
  const bool strict = mode == ConversionMode::strict;
  // The value 0x110000, for example, writes nothing and gives sourceIllegal when strict; when
  // lenient it writes U+FFFD and the result stays ok.
  return convertUnits(source, target, mode, toUtf16,
                      strict ? BeyondUnicode::dropAndReport : BeyondUnicode::replace);
}

std::wstring utf8ToUtf16Buffer(std::string_view text) {
  // No character takes more units than bytes, so the target cannot run out.
  std::wstring wide(text.size(), L'\0');
  std::span<wchar_t> unused(wide);
  const ConversionResult result = convertUtf8ToUtf16(text, unused, ConversionMode::lenient);
  if (result != ok) {
    logMessage(result == sourceExhausted ? "Error converting UTF8 to UTF16: sourceExhausted"
                                         : "Error converting UTF8 to UTF16: sourceIllegal");
    return {};
  }
  // The conversion has moved `unused` past what it wrote, so the difference is the length used:
  // "é" has 2 bytes, fills 1 unit and leaves 1, hence 2 - 1 = 1.
  wide.resize(wide.size() - unused.size());
  return wide;
}

}  // namespace velmora
