#include "core/text/encoding.h"

#include <utility>

#include "core/bytes.h"
#include "core/log.h"
#include "platform/code_page.h"

namespace velmora {
namespace {

std::string encodeOrLog(std::wstring_view text, CodePage page) {
  auto narrow = encodeText(untilZero(text), page);
  if (!narrow) logMessage("WC2MB Error 1");
  return std::move(narrow).value_or("");
}

std::optional<std::wstring> decodeOrLog(std::string_view text, CodePage page) {
  auto wide = decodeText(untilZero(text), page);
  if (!wide) logMessage("MB2WC Error 1");
  return wide;
}

}  // namespace

std::string wideToMultiByte(std::wstring_view text) { return encodeOrLog(text, CodePage::ansi); }

std::wstring multiByteToWide(std::string_view text) {
  return tryMultiByteToWide(text).value_or(L"");
}

std::optional<std::wstring> tryMultiByteToWide(std::string_view text) {
  return decodeOrLog(text, CodePage::ansi);
}

std::string wideToUtf8(std::wstring_view text) { return encodeOrLog(text, CodePage::utf8); }

std::wstring utf8ToWide(std::string_view text) {
  return decodeOrLog(text, CodePage::utf8).value_or(L"");
}

std::wstring latin1ToWide(std::string_view text) {
  const auto bytes = asBytes(untilZero(text));
  return {bytes.begin(), bytes.end()};
}

}  // namespace velmora
