#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/hash_index.h"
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

// The position of records in their lists, found by their address.
class RecordPositions {
 public:
  // From 0, in the list's order. A record numbered before keeps its first position.
  template <class Record>
  void number(const std::vector<Record*>& records) {
    index_.reserve(entries_.size() + records.size());
    std::int32_t position = 0;
    for (const Record* record : records) {
      if (positionOf(record) < 0) {
        entries_.push_back({record, position});
        index_.insert(hashOf(record), entries_.back());
      }
      ++position;
    }
  }

  [[gnu::always_inline]] void prepare(const void* record) const { index_.prefetch(hashOf(record)); }

  // -1 for a record not numbered.
  std::int32_t positionOf(const void* record) const {
    const Entry* entry =
        index_.find(hashOf(record), [&](const Entry& known) { return known.record == record; });
    return entry ? entry->position : -1;
  }

 private:
  struct Entry {
    const void* record;
    std::int32_t position;
  };

  static std::uint32_t hashOf(const void* record) {
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(record);
    return static_cast<std::uint32_t>(address ^ (address >> 32));
  }

  std::deque<Entry> entries_;
  HashIndex<const Entry> index_;
};

// What they share as they are written.
struct SongWriteContext {
  // Of every artist and album.
  const RecordPositions& positions;
  WriteStringTable& strings;

  std::int32_t positionOf(const void* record) const { return positions.positionOf(record); }
};

}  // namespace velmora
