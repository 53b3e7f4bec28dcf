#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/fields/custom_field_holder.h"
#include "library/library_listener.h"

namespace velmora {

class TagSourceHolder;

// The custom fields of a library.
struct LibraryField {
  // The item counts of the host's database after the last complete synchronisation.
  static constexpr FieldKey<std::int32_t> hostCountA{1};
  static constexpr FieldKey<std::int32_t> hostCountB{2};
  // The file time of the other library file when it was last imported.
  static constexpr FieldKey<std::int32_t> importedFileTime{3};
  // Whose library this is, for one that arrived as a feed. Never stored.
  static constexpr FieldKey<std::wstring> buddyName{202};
};

// A folder that the user added. The flags are only carried through the cache.
struct LibraryFolder {
  std::wstring path;
  bool firstFlag = true;
  bool secondFlag = true;

  bool operator==(const LibraryFolder&) const = default;
};

struct LoadOptions {
  // An archive or a feed: it is only looked into, gets no statistics, and has no archive itself.
  bool secondary = false;
  // Songs and artists get the library as their `owner` field.
  bool markOwner = false;
  LibraryListener* listener = nullptr;
  ListenerArg arg = 0;
};

struct AddOptions {
  // Receives every song that was met, whether known or new.
  std::vector<Song*>* metSongs = nullptr;
  // Receives the new songs, which then join the song list only through Library::appendSongs().
  std::vector<Song*>* newSongs = nullptr;
  // The files that this filter matches are not added.
  const SongFilter* exclusion = nullptr;
  // Stands in for the file's tags, time and size.
  const TagSourceHolder* hostRecord = nullptr;
  ListenerArg arg = 0;
};

}  // namespace velmora
