#pragma once

#include <cstddef>
#include <string>

// What things read from outside take of the heap, for the readers that must keep that in
// proportion to what they read.

namespace velmora {

// What the allocator keeps beside each block that it hands out.
inline constexpr std::size_t kHeapBlockOverhead = 2 * sizeof(void*);

// A short text lives inside its string and takes nothing.
inline std::size_t heapBytesOf(const std::wstring& text) {
  static const std::size_t inPlace = std::wstring().capacity();
  if (text.capacity() <= inPlace) return 0;
  return (text.capacity() + 1) * sizeof(wchar_t) + kHeapBlockOverhead;
}

}  // namespace velmora
