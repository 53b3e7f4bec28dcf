#include "platform/thread_priority.h"

#include <windows.h>

namespace velmora {

bool setCurrentThreadPriority(ThreadPriority priority) {
  return SetThreadPriority(GetCurrentThread(), static_cast<int>(priority));
}

}  // namespace velmora
