#pragma once

#include <cstddef>
#include <cstdint>

#include "core/error.h"
#include "core/streams/data_input.h"

namespace velmora {

inline constexpr const char* kCorruptCache = "Error reading cache - file was probably corrupt.";

// A count of items that take at least `itemSize` bytes each in the file and at most `itemCost`
// bytes of memory once read. Throws when they cannot all follow, or when the stream's memory would
// not stretch to them, so that neither a loop nor an allocation can outgrow the file.
inline std::int32_t readCount(DataInput& in, std::size_t itemSize, std::size_t itemCost = 0) {
  const std::int32_t count = in.readInt();
  if (!in.canHold(count, itemSize)) throw Error(kCorruptCache);
  if (!in.claimMemory(static_cast<std::uint64_t>(count) * itemCost)) throw Error(kCorruptCache);
  return count;
}

// Times and sizes are stored in 64 bits, of which we keep the low 32.
inline std::int32_t readNarrowedLong(DataInput& in) {
  return static_cast<std::int32_t>(in.readLong());
}

}  // namespace velmora
