#pragma once

#include <string>
#include <string_view>

// The system's converters. Most code wants core/text/encoding.h instead.

namespace velmora {

enum class CodePage {
  ansi,  // The user's active code page; Windows-1252 on POSIX.
  utf8,
};

// The system is asked for the size of the result, then for the result. Either step can fail.
enum class FailedStep { none = 0, measuring = 1, converting = 2 };

template <typename Text>
struct ConvertedText {
  Text text;  // Empty after a failure.
  FailedStep failedStep = FailedStep::none;
};

// What cannot be converted is replaced (by "?", a look-alike or U+FFFD) and is no failure.
ConvertedText<std::string> encodeText(std::wstring_view text, CodePage page);
ConvertedText<std::wstring> decodeText(std::string_view text, CodePage page);

// True where the user or the program has chosen UTF-8 for the ANSI code page.
bool ansiCodePageIsUtf8();

}  // namespace velmora
