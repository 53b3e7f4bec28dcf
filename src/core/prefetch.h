#pragma once

#include <cstddef>

namespace velmora {

// Asks for a record to be brought into the cache. This and any function that does nothing else must
// be inlined: GCC takes one that only prefetches for one without effect, and drops it.
template <class Record>
[[gnu::always_inline]] inline void prefetch(const Record* record) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t offset = 0; offset < sizeof(Record); offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const char*>(record) + offset);
  }
}

}  // namespace velmora
