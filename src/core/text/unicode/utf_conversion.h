#pragma once

#include <span>
#include <string>
#include <string_view>

// Conversion between the Unicode forms, piece by piece. Each converter moves the starts of `source`
// and `target` past what it has converted; when it stops early, `source` starts with the character
// that stopped it.

namespace velmora {

enum class ConversionResult {
  ok,
  sourceExhausted,  // The source ends inside a character.
  targetExhausted,
  sourceIllegal,
};

// What becomes of a surrogate that is no half of a pair. Strict: it is illegal. Lenient: from
// UTF-16 it is passed on, from UTF-32 it becomes U+FFFD. Ill-formed UTF-8 is illegal either way.
enum class ConversionMode { strict, lenient };

ConversionResult convertUtf8ToUtf16(std::string_view& source, std::span<wchar_t>& target,
                                    ConversionMode mode);
ConversionResult convertUtf8ToUtf32(std::string_view& source, std::span<char32_t>& target,
                                    ConversionMode mode);
ConversionResult convertUtf16ToUtf8(std::wstring_view& source, std::span<char>& target,
                                    ConversionMode mode);
ConversionResult convertUtf16ToUtf32(std::wstring_view& source, std::span<char32_t>& target,
                                     ConversionMode mode);
// A value beyond Unicode becomes U+FFFD and makes the result sourceIllegal, but stops nothing.
ConversionResult convertUtf32ToUtf8(std::u32string_view& source, std::span<char>& target,
                                    ConversionMode mode);
// A value beyond Unicode stops nothing. Strict: it is dropped and makes the result sourceIllegal.
// Lenient: it becomes U+FFFD.
ConversionResult convertUtf32ToUtf16(std::u32string_view& source, std::span<wchar_t>& target,
                                     ConversionMode mode);

// The whole text, or the empty text and a line in the log when it is not well formed.
std::wstring utf8ToUtf16Buffer(std::string_view text);

}  // namespace velmora
