#include "core/lock.h"

#include <array>
#include <cstdio>

#include "core/log.h"

namespace velmora {
namespace {

// Formats on the stack: an exception here would leave the section locked for good.
template <typename... Numbers>
void traceLock(const char* format, LockId id, Numbers... numbers) noexcept {
  if (!lockTraceEnabled) return;
  std::array<char, 64> line{};
  std::snprintf(line.data(), line.size(), format, static_cast<int>(id), numbers...);
  logMessage(line.data());
}

}  // namespace

CriticalSection pipelineLock;
CriticalSection parserLock;

ScopedLock::ScopedLock(CriticalSection& section, LockId id) : section_(section), id_(id) {
  traceLock("[Lock %2d - try] %d", id_, traceCheckpoint.load());
  section_.enter();
  noteAcquired();
}

ScopedLock::ScopedLock(CriticalSection& section, LockId id, std::try_to_lock_t)
    : section_(section), id_(id) {
  traceLock("[Lock %2d - try*] %d", id_, traceCheckpoint.load());
  if (section_.tryEnter()) noteAcquired();
}

void ScopedLock::noteAcquired() {
  held_ = true;
  traceCheckpoint = 0;
  traceLock("[Lock %2d - acquired]", id_);
}

void ScopedLock::release() {
  if (!held_) return;
  traceLock("[Lock %2d - released]", id_);
  section_.leave();
  held_ = false;
}

}  // namespace velmora
