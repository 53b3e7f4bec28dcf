#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// printf into a string of whatever length it takes. Narrow arguments only.
#if defined(__clang__)
[[gnu::format(printf, 1, 2)]]
#else
[[gnu::format(gnu_printf, 1, 2)]]
#endif
std::string
formatText(const char* format, ...);

// The number with the thousands separator of US English: "-1,234,567".
std::wstring formatThousandsWide(std::int32_t value);

}  // namespace velmora
