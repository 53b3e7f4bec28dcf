#include "platform/code_page.h"

#include <utility>

#include "platform/unicode.h"

namespace velmora {
namespace {

char toWindows1252(char32_t c) {
  if (c < 0x100 && fromWindows1252(static_cast<std::uint8_t>(c)) == c) return static_cast<char>(c);
  for (std::uint8_t byte = 0x80; byte < 0xA0; ++byte) {
    if (fromWindows1252(byte) == c) return static_cast<char>(byte);
  }
  return '?';
}

std::string encodeAsUtf8(std::wstring_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      c = joinSurrogates(c, text[++i]);
    }
    result += toUtf8(isSurrogate(c) ? kReplacementCharacter : c).view();
  }
  return result;
}

std::wstring decodeFromUtf8(std::string_view text) {
  std::wstring result;
  result.reserve(text.size());
  while (!text.empty()) {
    const auto sequence = text.substr(0, utf8SequenceLength(text.front()));
    const bool legal = isLegalUtf8(sequence);
    result += toUtf16(legal ? fromUtf8(sequence) : kReplacementCharacter).view();
    text.remove_prefix(legal ? sequence.size() : 1);
  }
  return result;
}

}  // namespace

ConvertedText<std::string> encodeText(std::wstring_view text, CodePage page) {
  if (page == CodePage::utf8) return {encodeAsUtf8(text)};
  std::string result(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) result[i] = toWindows1252(text[i]);
  return {std::move(result)};
}

ConvertedText<std::wstring> decodeText(std::string_view text, CodePage page) {
  if (page == CodePage::utf8) return {decodeFromUtf8(text)};
  std::wstring result(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    result[i] = static_cast<wchar_t>(fromWindows1252(static_cast<std::uint8_t>(text[i])));
  }
  return {std::move(result)};
}

bool ansiCodePageIsUtf8() { return false; }

}  // namespace velmora
