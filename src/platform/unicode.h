#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Single characters in UTF-8, UTF-16 and Windows-1252: what every converter is made of.

namespace velmora {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

// The code units of one character.
template <typename Unit>
struct CodeUnits {
  std::array<Unit, 4> units{};
  std::size_t size = 0;

  constexpr std::basic_string_view<Unit> view() const { return {units.data(), size}; }
};

constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool isSurrogate(char32_t c) { return isHighSurrogate(c) || isLowSurrogate(c); }

constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

constexpr CodeUnits<wchar_t> toUtf16(char32_t c) {
  if (c < 0x10000) return {{static_cast<wchar_t>(c)}, 1};
  return {{static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)),
           static_cast<wchar_t>(0xDC00 + (c & 0x3FF))},
          2};
}

// A surrogate is encoded like any other value.
constexpr CodeUnits<char> toUtf8(char32_t c) {
  constexpr std::array<char32_t, 5> kLeadMarkBySize = {0, 0x00, 0xC0, 0xE0, 0xF0};
  CodeUnits<char> result;
  result.size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  for (std::size_t i = result.size - 1; i > 0; --i, c >>= 6) {
    result.units[i] = static_cast<char>(0x80 | (c & 0x3F));
  }
  result.units[0] = static_cast<char>(kLeadMarkBySize[result.size] | c);
  return result;
}

// The length that a first byte announces, 1 to 6, whether or not the sequence can be legal.
constexpr std::size_t utf8SequenceLength(char lead) {
  const auto ones = static_cast<std::size_t>(std::countl_one(static_cast<std::uint8_t>(lead)));
  return ones < 2 ? 1 : ones > 6 ? 6 : ones;
}

// The value of one whole sequence, which is not checked.
constexpr char32_t fromUtf8(std::string_view sequence) {
  char32_t value = static_cast<std::uint8_t>(sequence.front());
  if (sequence.size() > 1) value &= 0x7Fu >> sequence.size();
  for (const char next : sequence.substr(1)) value = value << 6 | (next & 0x3Fu);
  return value;
}

// Whether the bytes are exactly one well-formed sequence: the shortest form of a code point that is
// no surrogate.
constexpr bool isLegalUtf8(std::string_view sequence) {
  if (sequence.empty() || sequence.size() > 4) return false;
  const char32_t value = fromUtf8(sequence);
  return value <= kLastCodePoint && !isSurrogate(value) && toUtf8(value).view() == sequence;
}

// The five bytes that Windows-1252 leaves undefined stand for themselves.
constexpr char32_t fromWindows1252(std::uint8_t byte) {
  constexpr std::array<char16_t, 32> kFrom0x80 = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : byte;
}

}  // namespace velmora
