#pragma once

#include <atomic>
#include <cstdint>

namespace velmora {

// Names this run of the program in every lookup request and in the cache file. Drawn once, when the
// engine is created, and never 0 after that.
inline std::atomic<std::int32_t> sessionId = 0;

}  // namespace velmora
