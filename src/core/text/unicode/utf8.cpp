/*
 * Checks and decodes UTF-8 and turns single-byte text into it. The checks differ in strictness:
 * isWellFormedUtf8 judges each sequence in full, while looksLikeUtf8 only steps from one first
 * byte to the next.
 */
#include "core/text/unicode/utf8.h"

#include <cstdint>

#include "core/text/encoding.h"

namespace velmora {
namespace {

template <typename CodePointOf>
std::string bytesToUtf8(std::string_view text, CodePointOf codePointOf) {
  std::string result;
  result.reserve(text.size());
  for (const char byte : untilZero(text)) {
    // The byte goes through an unsigned type first, as a plain char may be negative. Latin-1 0xE9
    // becomes U+00E9, which takes two bytes: C3 A9.
    result += toUtf8(codePointOf(static_cast<std::uint8_t>(byte))).view();
  }
  return result;
}

}  // namespace

bool isLegalUtf8Sequence(std::string_view text) {
  return !text.empty() && isLegalUtf8(text.substr(0, utf8SequenceLength(text.front())));
}

bool isWellFormedUtf8(std::string_view text) {
  // The step runs only after the check in the body has passed, so the sequence it removes is
  // whole.
  for (text = untilZero(text); !text.empty(); text.remove_prefix(utf8SequenceLength(text[0]))) {
    if (!isLegalUtf8Sequence(text)) return false;
  }
  return true;
}

bool looksLikeUtf8(std::string_view text) {
  text = untilZero(text);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = shortSequenceLength(text[i]);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::wstring decodeUtf8(std::string_view text, bool* ok) {
  std::wstring result;
  for (text = untilZero(text); !text.empty();) {
    const std::size_t length = shortSequenceLength(text.front());
    if (length == 0 || length > text.size()) break;
    result += static_cast<wchar_t>(fromUtf8(text.substr(0, length)));
    text.remove_prefix(length);
  }
  // Text is left over exactly when the loop broke off; what was decoded before that is still
  // returned.
  if (ok) *ok = text.empty();
  return result;
}

std::string latin1ToUtf8(std::string_view text) {
  return bytesToUtf8(text, [](std::uint8_t byte) { return char32_t{byte}; });
}

std::string windows1252ToUtf8(std::string_view text) { return bytesToUtf8(text, fromWindows1252); }

}  // namespace velmora
