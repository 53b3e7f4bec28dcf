/*
 * Sleeps and finds local times through Windows calls.
 */
#include "platform/clock.h"

#include <windows.h>

#include <algorithm>

namespace velmora {

void sleepFor(std::chrono::milliseconds time) {
  // INFINITE would sleep forever, so the longest wait stops one short of it.
  Sleep(static_cast<DWORD>(std::clamp<std::int64_t>(time.count(), 0, INFINITE - 1)));
}

std::optional<std::tm> localTime(std::int64_t seconds) {
  const __time64_t time = seconds;
  std::tm parts{};
  if (_localtime64_s(&parts, &time) != 0) return std::nullopt;
  return parts;
}

}  // namespace velmora
