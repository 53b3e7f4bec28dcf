#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/streams/serialization.h"
#include "library/collection/song_list.h"

namespace velmora {

class Album;
class Library;

// A text of a cache file's string table that has named a file or folder, in the library's pool.
struct PooledName {
  const std::wstring* text = nullptr;
  // Worked out the first time that the text names a folder.
  std::optional<SongList::FolderHash> folderHash;
};

// What the song records of one cache file share as they are read.
struct SongReadContext {
  Library& library;
  int version;
  ReadStringTable& strings;
  // What each entry of `strings` that has named a file or folder so far became, at the entry's
  // position plus one; at 0 no text. Such an entry of `strings` has given its text to the library.
  std::vector<PooledName>& pooledNames;
  // That of the folder of the song read last, for SongList::adopt().
  SongList::FolderHash& folderHash;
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
