#include "platform/memory_status.h"

#include <windows.h>

namespace velmora {

MemoryStatus memoryStatus() {
  MEMORYSTATUSEX status{.dwLength = sizeof(MEMORYSTATUSEX)};
  if (!GlobalMemoryStatusEx(&status)) return {};
  return {.loadPercent = static_cast<int>(status.dwMemoryLoad),
          .totalPhysical = status.ullTotalPhys,
          .availablePhysical = status.ullAvailPhys,
          .totalPageFile = status.ullTotalPageFile,
          .availablePageFile = status.ullAvailPageFile,
          .totalVirtual = status.ullTotalVirtual,
          .availableVirtual = status.ullAvailVirtual};
}

}  // namespace velmora
