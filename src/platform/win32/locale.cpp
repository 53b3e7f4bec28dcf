#include "platform/locale.h"

#include <windows.h>

#include <array>

#include "platform/win32/file_time.h"

namespace velmora {
namespace {

constexpr LCID kUsEnglish = 0x0409;

bool hasCharacterType(wchar_t unit, WORD wanted) {
  WORD type = 0;
  return GetStringTypeW(CT_CTYPE1, &unit, 1, &type) && (type & wanted) != 0;
}

}  // namespace

std::string_view lineBreak() { return "\r\n"; }

bool isSystemSpace(wchar_t unit) { return hasCharacterType(unit, C1_SPACE); }

bool isSystemLetter(wchar_t unit) { return hasCharacterType(unit, C1_ALPHA); }

std::wstring thousandsSeparator() {
  std::array<wchar_t, 4> text{};
  const int length =
      GetLocaleInfoW(kUsEnglish, LOCALE_STHOUSAND, text.data(), static_cast<int>(text.size()));
  return length > 0 ? text.data() : L"";
}

std::wstring formatDate(std::int32_t seconds, DateForm form) {
  const FILETIME time = toFileTime(seconds);
  SYSTEMTIME date{};
  if (!FileTimeToSystemTime(&time, &date)) return {};
  const DWORD flags = form == DateForm::longForm ? DATE_LONGDATE : DATE_SHORTDATE;
  std::array<wchar_t, 128> text{};
  const int length =
      GetDateFormatW(kUsEnglish, flags, &date, nullptr, text.data(), static_cast<int>(text.size()));
  return length > 0 ? text.data() : L"";
}

}  // namespace velmora
