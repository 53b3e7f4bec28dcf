#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// The decimal number that the text starts with, after any white space and a sign; 0 when there is
// none. A number too large for the result gives the nearest that fits.
std::int32_t leadingNumber(std::wstring_view text);
std::int32_t leadingNumber(std::string_view text);

// The same with a fraction and an exponent, whatever the locale; 0 for one that is out of range.
double leadingDecimal(std::string_view text);

// The number after the first "/", as the 12 of "3/12"; 0 when there is none.
std::int32_t trailingNumber(std::wstring_view text);

}  // namespace velmora
