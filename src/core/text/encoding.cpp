/*
 * Converts between wide text and the ANSI code page, UTF-8 or Latin-1. Input is cut at its first
 * zero before it is converted. encodeOrLog and decodeOrLog pass the outcome to textOrLog, which
 * turns a failed step into a log line and no text; functions that return a plain string make that
 * the empty one.
 */
#include "core/text/encoding.h"

#include <utility>

#include "core/bytes.h"
#include "core/log.h"
#include "core/text/unicode/utf8.h"
#include "platform/code_page.h"

namespace velmora {
namespace {

template <typename Text>
std::optional<Text> textOrLog(ConvertedText<Text> converted, std::string_view message) {
  if (converted.failedStep == FailedStep::none) return std::move(converted.text);
  logMessage(std::string(message) + std::to_string(static_cast<int>(converted.failedStep)));
  return std::nullopt;
}

std::string encodeOrLog(std::wstring_view text, CodePage page) {
  return textOrLog(encodeText(untilZero(text), page), "WC2MB Error ").value_or("");
}

std::optional<std::wstring> decodeOrLog(std::string_view text, CodePage page) {
  return textOrLog(decodeText(untilZero(text), page), "MB2WC Error ");
}

}  // namespace

std::string wideToMultiByte(std::wstring_view text) { return encodeOrLog(text, CodePage::ansi); }

std::wstring multiByteToWide(std::string_view text) {
  return tryMultiByteToWide(text).value_or(L"");
}

std::optional<std::wstring> tryMultiByteToWide(std::string_view text) {
  return decodeOrLog(text, CodePage::ansi);
}

std::optional<std::wstring> tryTagTextToWide(std::string_view text) {
  // In Latin-1 the byte E9 followed by a plain letter is malformed UTF-8, so such a text takes the
  // detour through Windows-1252. Pure ASCII is well-formed and takes the usual path.
  if (ansiCodePageIsUtf8() && !isWellFormedUtf8(text)) return utf8ToWide(windows1252ToUtf8(text));
  return tryMultiByteToWide(text);
}

std::string wideToUtf8(std::wstring_view text) { return encodeOrLog(text, CodePage::utf8); }

std::wstring utf8ToWide(std::string_view text) {
  return decodeOrLog(text, CodePage::utf8).value_or(L"");
}

std::wstring latin1ToWide(std::string_view text) {
  // Unsigned bytes keep E9 at 233; a signed char would widen to a wrong, high code.
  const auto bytes = asBytes(untilZero(text));
  return {bytes.begin(), bytes.end()};
}

}  // namespace velmora
