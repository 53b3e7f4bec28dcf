#pragma once

namespace velmora {

// The values are those of Windows.
enum class ThreadPriority {
  idle = -15,
  lowest = -2,
  belowNormal = -1,
  normal = 0,
  aboveNormal = 1,
  highest = 2,
};

// False when the system refuses, as POSIX does when an ordinary user raises a priority.
bool setCurrentThreadPriority(ThreadPriority priority);

}  // namespace velmora
