/*
 * Converts text between UTF-16 and either UTF-8 or the system's ANSI code page. encodeText and
 * decodeText each wrap one Windows call, and convertInTwoSteps runs it twice, first to measure and
 * then to fill, so both keep the same limits and report a failed step alike.
 */
#include "platform/code_page.h"

#include <windows.h>

#include <limits>
#include <utility>

namespace velmora {
namespace {

UINT systemCodePage(CodePage page) { return page == CodePage::utf8 ? CP_UTF8 : CP_ACP; }

// Asks `convert` for the size of the result, then has it fill one.
template <typename Result, typename Convert>
ConvertedText<Result> convertInTwoSteps(std::size_t sourceSize, Convert convert) {
  // The Windows calls treat a length of 0 as an error, but empty text converts well to empty text.
  if (sourceSize == 0) return {};
  // The calls take lengths as int, so a longer text would be cut by the cast.
  if (sourceSize > std::numeric_limits<int>::max()) return {{}, FailedStep::measuring};
  const int size = convert(nullptr, 0);
  if (size <= 0) return {{}, FailedStep::measuring};
  Result result(static_cast<std::size_t>(size), 0);
  if (convert(result.data(), size) != size) return {{}, FailedStep::converting};
  return {std::move(result)};
}

}  // namespace

ConvertedText<std::string> encodeText(std::wstring_view text, CodePage page) {
  return convertInTwoSteps<std::string>(text.size(), [&](char* buffer, int size) {
    return WideCharToMultiByte(systemCodePage(page), 0, text.data(), static_cast<int>(text.size()),
                               buffer, size, nullptr, nullptr);
  });
}

ConvertedText<std::wstring> decodeText(std::string_view text, CodePage page) {
  return convertInTwoSteps<std::wstring>(text.size(), [&](wchar_t* buffer, int size) {
    return MultiByteToWideChar(systemCodePage(page), 0, text.data(), static_cast<int>(text.size()),
                               buffer, size);
  });
}

bool ansiCodePageIsUtf8() { return GetACP() == CP_UTF8; }

}  // namespace velmora
