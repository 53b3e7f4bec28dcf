#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace velmora {

// Seconds since 1970, in the 32 bits that the library keeps of a time.
inline std::int32_t now() { return static_cast<std::int32_t>(currentTime()); }

}  // namespace velmora
