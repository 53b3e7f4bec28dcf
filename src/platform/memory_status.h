#pragma once

#include <cstdint>

namespace velmora {

// Sizes in bytes; all zero when the system cannot tell.
struct MemoryStatus {
  int loadPercent = 0;  // The share of physical memory in use.
  std::uint64_t totalPhysical = 0;
  std::uint64_t availablePhysical = 0;
  std::uint64_t totalPageFile = 0;  // Physical memory and swap space together.
  std::uint64_t availablePageFile = 0;
  std::uint64_t totalVirtual = 0;  // The address space of this process.
  std::uint64_t availableVirtual = 0;
};

MemoryStatus memoryStatus();

}  // namespace velmora
