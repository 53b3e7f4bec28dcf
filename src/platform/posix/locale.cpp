/*
 * Supplies line breaks, separators, character classes and dates that do not follow the user's
 * settings. The character tests and formatDate share one locale object, made on first use and
 * never freed.
 */
#include "platform/locale.h"

#include <array>
#include <clocale>
#include <ctime>
#include <cwctype>

namespace velmora {
namespace {

// English names and Unicode's character classes, whatever locale the user has.
locale_t unicodeLocale() {
  static const locale_t locale = [] {
    // Where C.UTF-8 is not installed, the plain C locale takes its place.
    const locale_t unicode = ::newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : ::newlocale(LC_ALL_MASK, "C", nullptr);
  }();
  return locale;
}

}  // namespace

std::string_view lineBreak() { return "\n"; }

bool isSystemSpace(wchar_t unit) { return ::iswspace_l(unit, unicodeLocale()) != 0; }

bool isSystemLetter(wchar_t unit) { return ::iswalpha_l(unit, unicodeLocale()) != 0; }

std::wstring thousandsSeparator() { return L","; }

std::wstring formatDate(std::int32_t seconds, DateForm form) {
  const std::time_t time = seconds;
  std::tm parts{};
  if (!::gmtime_r(&time, &parts)) return {};
  // The minus signs drop leading zeros. As the time is read as UTC, 0 gives "Thursday, January 1,
  // 1970" or "1/1/1970".
  const char* pattern = form == DateForm::longForm ? "%A, %B %-d, %Y" : "%-m/%-d/%Y";
  std::array<char, 64> text{};
  const auto length = ::strftime_l(text.data(), text.size(), pattern, &parts, unicodeLocale());
  return {text.begin(), text.begin() + length};
}

}  // namespace velmora
