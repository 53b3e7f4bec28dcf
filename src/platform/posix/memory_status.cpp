/*
 * Fills a MemoryStatus from one sysinfo call, whose counts are in multiples of mem_unit.
 */
#include "platform/memory_status.h"

#include <sys/sysinfo.h>

namespace velmora {

MemoryStatus memoryStatus() {
  constexpr std::uint64_t kAddressSpace = std::uint64_t{1} << 47;
  struct sysinfo info {};
  if (::sysinfo(&info) != 0 || info.totalram == 0) return {};
  const std::uint64_t unit = info.mem_unit;
  // The unit cancels out of the ratio: 8000 in total with 2000 free gives 100 - 25 = 75 percent.
  return {.loadPercent = static_cast<int>(100 - 100 * info.freeram / info.totalram),
          .totalPhysical = info.totalram * unit,
          .availablePhysical = info.freeram * unit,
          .totalPageFile = (info.totalram + info.totalswap) * unit,
          .availablePageFile = (info.freeram + info.freeswap) * unit,
          .totalVirtual = kAddressSpace,
          .availableVirtual = kAddressSpace};
}

}  // namespace velmora
