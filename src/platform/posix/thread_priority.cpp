/*
 * Sets the calling thread's niceness, which grows as priority falls.
 */
#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace velmora {

bool setCurrentThreadPriority(ThreadPriority priority) {
  constexpr int kNicenessPerStep = 5;
  constexpr int kNicest = 19;
  // Lowest, -2, gives 10; idle, -15, gives 75, which is cut to 19.
  const int niceness = std::min(-static_cast<int>(priority) * kNicenessPerStep, kNicest);
  return ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), niceness) == 0;
}

}  // namespace velmora
