/*
 * Formats text into strings of the needed length, and groups the digits of an integer.
 */
#include "core/text/format.h"

#include <cstdarg>
#include <cstdio>

#include "platform/locale.h"

namespace velmora {

std::string formatText(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  // This pass only measures; an error gives a negative length and so the empty text.
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  if (length <= 0) return {};

  std::string text(static_cast<std::size_t>(length), '\0');
  // The first pass used up the arguments, so they are started again.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::wstring formatThousandsWide(std::int32_t value) {
  constexpr std::size_t kGroup = 3;
  const std::wstring separator = thousandsSeparator();
  const std::size_t firstDigit = value < 0 ? 1 : 0;
  std::wstring text = std::to_wstring(value);
  // Going from the right keeps the positions still to come valid: -1234567 is split before 567,
  // then before 234. The sign is no digit, so -123 stays whole.
  for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) {
    text.insert(end - kGroup, separator);
  }
  return text;
}

}  // namespace velmora
