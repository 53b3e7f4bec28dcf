#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/locale.h"

// Character classes for narrow and wide text, whatever the user's locale. Only A to Z and a to z
// have a case, and the codes 128 to 255 belong to no class.

namespace velmora {

// The character's code, never negative.
template <typename Char>
constexpr char32_t codeOf(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c);
}

constexpr bool isAsciiDigit(auto c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiUpper(auto c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isAsciiLower(auto c) { return c >= 'a' && c <= 'z'; }
constexpr bool isAsciiLetter(auto c) { return isAsciiUpper(c) || isAsciiLower(c); }
constexpr bool isAsciiSpace(auto c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline bool isSpace(char c) { return isAsciiSpace(c); }
inline bool isSpace(wchar_t c) { return c > 0xFF ? isSystemSpace(c) : isAsciiSpace(c); }
inline bool isLetter(wchar_t c) { return c > 0xFF ? isSystemLetter(c) : isAsciiLetter(c); }

template <typename Char>
constexpr Char toLowerAscii(Char c) {
  return isAsciiUpper(c) ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <typename Char>
constexpr Char toUpperAscii(Char c) {
  return isAsciiLower(c) ? static_cast<Char>(c - 'a' + 'A') : c;
}

}  // namespace velmora
