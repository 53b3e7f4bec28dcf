#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/streams/serialization.h"

namespace velmora {

class Album;
class Library;

// What the song records of one cache file share as they are read.
struct SongReadContext {
  Library& library;
  int version;
  ReadStringTable& strings;
  // The library's copy of each entry of `strings` that has named a file or folder so far, by
  // position; null for the others. Such an entry of `strings` has given its text to the library.
  std::vector<const std::wstring*>& pooledNames;
  // How songs name their albums in the oldest versions.
  const std::unordered_map<std::int32_t, Album*>& albumsByOldNumber;
};

// What they share as they are written.
struct SongWriteContext {
  // The position of every artist and album in its list.
  const std::unordered_map<const void*, std::int32_t>& positions;
  WriteStringTable& strings;

  std::int32_t positionOf(const void* record) const {
    const auto found = positions.find(record);
    return found == positions.end() ? -1 : found->second;
  }
};

}  // namespace velmora
