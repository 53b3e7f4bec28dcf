#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system's converters. Most code wants core/text/encoding.h instead.

namespace velmora {

enum class CodePage {
  ansi,  // The user's active code page; Windows-1252 on POSIX.
  utf8,
};

// What cannot be converted is replaced (by "?", a look-alike or U+FFFD) and is no failure.
std::optional<std::string> encodeText(std::wstring_view text, CodePage page);
std::optional<std::wstring> decodeText(std::string_view text, CodePage page);

}  // namespace velmora
