#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace velmora {

// The wall clock, in seconds since 1970. Measure spans of time with std::chrono::steady_clock.
inline std::int64_t currentTime() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// A time of zero gives up the rest of the thread's time slice.
void sleepFor(std::chrono::milliseconds time);

// The date and time of day in the user's zone; none when the system cannot tell.
std::optional<std::tm> localTime(std::int64_t seconds);

}  // namespace velmora
