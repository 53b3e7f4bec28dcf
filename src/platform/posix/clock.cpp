#include "platform/clock.h"

#include <thread>

namespace velmora {

void sleepFor(std::chrono::milliseconds time) {
  if (time.count() > 0) {
    std::this_thread::sleep_for(time);
  } else {
    std::this_thread::yield();
  }
}

std::optional<std::tm> localTime(std::int64_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  if (!::localtime_r(&time, &parts)) return std::nullopt;
  return parts;
}

}  // namespace velmora
