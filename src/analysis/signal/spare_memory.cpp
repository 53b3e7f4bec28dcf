/*
 * Lends blocks out of one stretch of bytes. The sorted list of loans is the only bookkeeping: Lend
 * walks the gaps between them, and TakeBack reopens a gap by erasing its loan.
 */
#include "analysis/signal/spare_memory.h"

#include <algorithm>

namespace velmora {

SpareMemory::SpareMemory(std::span<std::byte> bytes, std::shared_ptr<void> owner)
    : bytes_(bytes), owner_(std::move(owner)) {}

// First fit: the same few pages serve one step after another.
void* SpareMemory::Lend(std::size_t size) {
  // TakeBack knows a block by its address alone, which an empty loan could share with another.
  if (size == 0) return nullptr;
  std::byte* gapStart = bytes_.data();
  for (auto next = loans_.begin();; ++next) {
    const std::byte* gapEnd = next == loans_.end() ? std::to_address(bytes_.end()) : next->data();
    void* block = gapStart;
    auto room = static_cast<std::size_t>(gapEnd - gapStart);
    // Moves the block up to its alignment, and fails if the rest of the gap is then too small.
    if (std::align(alignof(std::max_align_t), size, block, room) != nullptr) {
      // Inserting before next keeps the loans sorted.
      loans_.emplace(next, static_cast<std::byte*>(block), size);
      return block;
    }
    if (next == loans_.end()) return nullptr;
    gapStart = std::to_address(next->end());
  }
}

bool SpareMemory::TakeBack(const void* block) {
  return std::erase_if(loans_, [block](auto loan) { return loan.data() == block; }) > 0;
}

}  // namespace velmora
