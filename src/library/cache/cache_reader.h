#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/streams/serialization.h"
#include "library/library.h"

namespace velmora {

// Fills a new library from the sections that follow the version byte of a cache file.
class CacheReader {
 public:
  CacheReader(Library& library, DataInput& in, int version, ListenerArg arg)
      : library_(library), in_(in), version_(version), arg_(arg) {}

  // Throws on damage; the library is then fit only to be destroyed.
  void readSections();

 private:
  void readHeader();
  void readFolders();
  void readFilters();
  void readMatchingRules();
  void readGenres();
  void readArtists(RecordList<Artist>& artists);
  void readAlbums();
  void readSongs();

  void repair();
  bool mergeDuplicateArtists();
  void supplyDefaultRecords(Song& song);
  void removeUnusedArtists();

  bool isBetween(int first, int last) const { return version_ >= first && version_ <= last; }

  Library& library_;
  DataInput& in_;
  int version_;
  ListenerArg arg_;
  ReadStringTable strings_;
  std::unordered_map<std::int32_t, Album*> albumsByOldNumber_;
};

}  // namespace velmora
