#pragma once

#include <optional>
#include <string>
#include <string_view>

// Between wide text and the narrow text at the program's edges. A text ends at its first zero.
// Characters that cannot be converted are replaced; a failure is logged and gives the empty text.

namespace velmora {

// To and from the ANSI code page.
std::string wideToMultiByte(std::wstring_view text);
std::wstring multiByteToWide(std::string_view text);
// None on failure.
std::optional<std::wstring> tryMultiByteToWide(std::string_view text);

// Narrow text of a song's tag, meant for the ANSI code page. Nearly every tag writer puts Latin-1
// there whatever the page, so where the page is UTF-8, text that is not well-formed UTF-8 is read
// as Windows-1252 instead. None on failure.
std::optional<std::wstring> tryTagTextToWide(std::string_view text);

std::string wideToUtf8(std::wstring_view text);
std::wstring utf8ToWide(std::string_view text);

// For pointers from outside, which may be null: a view must never be made from one directly.
inline std::string narrowFromNullable(const char* text) { return text ? text : ""; }
inline std::wstring wideFromNullable(const wchar_t* text) { return text ? text : L""; }
inline std::wstring multiByteToWide(const char* text) {
  return multiByteToWide(std::string_view(text ? text : ""));
}
inline std::string wideToMultiByte(const wchar_t* text) {
  return wideToMultiByte(std::wstring_view(text ? text : L""));
}

// Each byte as the character of the same number: for ASCII and Latin-1 text.
std::wstring latin1ToWide(std::string_view text);

template <typename Char>
constexpr std::basic_string_view<Char> untilZero(std::basic_string_view<Char> text) {
  return text.substr(0, text.find(Char{0}));
}

}  // namespace velmora
