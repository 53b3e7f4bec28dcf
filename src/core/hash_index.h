#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

// Finds objects that live elsewhere by a hash that the caller computes. It is one flat array, so
// that a hundred thousand entries cost no allocation and one cache miss each.
template <class T>
class HashIndex {
 public:
  // An object under `hash` for which `matches` holds, or null.
  template <class Matches>
  T* find(std::uint32_t hash, Matches matches) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = home(hash); slots_[i].object; i = next(i)) {
      if (slots_[i].hash == hash && matches(*slots_[i].object)) return slots_[i].object;
    }
    return nullptr;
  }

  // Asks for the first slot that a find() or insert() under `hash` will look at.
  [[gnu::always_inline]] void prefetch(std::uint32_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[home(hash)]);
  }

  void insert(std::uint32_t hash, T& object) {
    reserve(count_ + 1);
    place({hash, &object});
    ++count_;
  }

  // False when `object` is not under `hash`.
  bool erase(std::uint32_t hash, const T& object) {
    if (slots_.empty()) return false;
    std::size_t i = home(hash);
    while (slots_[i].object && slots_[i].object != &object) i = next(i);
    if (!slots_[i].object) return false;

    // A search stops at the first free slot, so the entries after this one must close the gap.
    slots_[i] = {};
    for (i = next(i); slots_[i].object; i = next(i)) place(std::exchange(slots_[i], {}));
    --count_;
    return true;
  }

  // Keeps at least half of the slots free.
  void reserve(std::size_t count) {
    if (2 * count <= slots_.size()) return;
    for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(std::bit_ceil(2 * count)))) {
      if (slot.object) place(slot);
    }
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    T* object = nullptr;
  };

  // From all bits of the hash, since a simple one is weak in its lowest.
  std::size_t home(std::uint32_t hash) const {
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;
    return static_cast<std::size_t>(std::uint64_t{hash * kGoldenRatio} * slots_.size() >> 32);
  }
  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void place(Slot slot) {
    std::size_t i = home(slot.hash);
    while (slots_[i].object) i = next(i);
    slots_[i] = slot;
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace velmora
