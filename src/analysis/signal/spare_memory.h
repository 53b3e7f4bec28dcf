#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

// The part of a song's buffer that mixing down and resampling have emptied, lent out again in
// blocks. The heap would take blocks of that size fresh from the system, and faulting their pages
// in can cost as much as the transforms that fill them. For one thread at a time.
class SpareMemory {
 public:
  // `owner` keeps the bytes alive.
  SpareMemory(std::span<std::byte> bytes, std::shared_ptr<void> owner);

  // Aligned like a block of the heap. Null when no gap is wide enough.
  void* Lend(std::size_t size);
  // False when the block is not one of these.
  bool TakeBack(const void* block);

 private:
  std::span<std::byte> bytes_;
  std::shared_ptr<void> owner_;
  std::vector<std::span<std::byte>> loans_;  // By address.
};

// Allocates from spare memory, which it keeps alive, and from the heap when that is full or absent.
template <typename T>
struct SpareAllocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;

  SpareAllocator(std::shared_ptr<SpareMemory> memory = {}) : spare(std::move(memory)) {}
  template <typename Other>
  SpareAllocator(const SpareAllocator<Other>& other) : spare(other.spare) {}

  T* allocate(std::size_t count) {
    void* block = spare ? spare->Lend(count * sizeof(T)) : nullptr;
    return block != nullptr ? static_cast<T*>(block) : std::allocator<T>().allocate(count);
  }
  void deallocate(T* block, std::size_t count) {
    if (!spare || !spare->TakeBack(block)) std::allocator<T>().deallocate(block, count);
  }
  bool operator==(const SpareAllocator&) const = default;

  std::shared_ptr<SpareMemory> spare;
};

template <typename T>
using SpareVector = std::vector<T, SpareAllocator<T>>;

}  // namespace velmora
