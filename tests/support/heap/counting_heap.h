#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

// What a piece of work asked of operator new, on any thread.
struct HeapUse {
  std::int64_t allocations = 0;
  std::int64_t bytesAllocated = 0;
  std::int64_t peakBytes = 0;  // the most that was held at once, above the level at the start
  std::int64_t keptBytes = 0;  // still held at the end
};

HeapUse heapUseOf(const std::function<void()>& work);

}  // namespace velmora
