#include "support/heap/counting_heap.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/heap/block_size.h"

namespace velmora {
namespace {

// Counting is off while times are taken, so that it does not slow what is measured.
std::atomic<bool> counting;
std::atomic<std::int64_t> allocations, bytesAllocated, peakBytes, heldBytes;

void noteAllocated(void* block) {
  const auto size = static_cast<std::int64_t>(blockSize(block));
  ++allocations;
  bytesAllocated += size;
  const std::int64_t held = heldBytes += size;
  if (held > peakBytes) peakBytes = held;
}

}  // namespace

HeapUse heapUseOf(const std::function<void()>& work) {
  allocations = bytesAllocated = peakBytes = heldBytes = 0;
  counting = true;
  work();
  counting = false;
  return {allocations, bytesAllocated, peakBytes, heldBytes};
}

}  // namespace velmora

[[gnu::noinline]] void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  if (velmora::counting) velmora::noteAllocated(block);
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block != nullptr && velmora::counting) {
    velmora::heldBytes -= static_cast<std::int64_t>(velmora::blockSize(block));
  }
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

// The standard library takes its temporary buffers this way, and frees them with the plain form.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
