#pragma once

#include <windows.h>

#include <cstdint>

// Between seconds since 1970 and the system's ticks of 100 ns since 1601.

namespace velmora {

inline constexpr std::int64_t kFileTimeTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

inline FILETIME toFileTime(std::int64_t seconds) {
  const auto ticks =
      (static_cast<std::uint64_t>(seconds) + kSecondsFrom1601To1970) * kFileTimeTicksPerSecond;
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

inline std::int64_t fromFileTime(FILETIME time) {
  const std::uint64_t ticks = std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  return static_cast<std::int64_t>(ticks / kFileTimeTicksPerSecond) - kSecondsFrom1601To1970;
}

}  // namespace velmora
