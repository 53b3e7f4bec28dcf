#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// How a line of a text file ends here.
std::string_view lineBreak();

// The system's classes for a UTF-16 code unit above 255.
bool isSystemSpace(wchar_t unit);
bool isSystemLetter(wchar_t unit);

// The thousands separator of US English; empty when the system gives none.
std::wstring thousandsSeparator();

enum class DateForm {
  shortForm,  // 1/31/1970
  longForm,   // Saturday, January 31, 1970
};

// The UTC date of a time in seconds since 1970, in US English; empty on failure.
std::wstring formatDate(std::int32_t seconds, DateForm form);

}  // namespace velmora
