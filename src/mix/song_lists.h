#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "library/records/song.h"

namespace velmora {

// The library owns the songs; a list only refers to them.
using Songs = std::vector<Song*>;
using SongSpan = std::span<Song* const>;

template <class Range, class Entry>
bool contains(const Range& range, const Entry& entry) {
  return std::find(range.begin(), range.end(), entry) != range.end();
}

// False when the list does not hold the entry.
template <class List, class Entry>
bool eraseFirst(List& list, const Entry& entry) {
  const auto found = std::find(list.begin(), list.end(), entry);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <class List, class Range>
void appendAll(List& list, const Range& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// True when more than one song is left.
inline bool dropUnanalysed(Songs& songs) {
  std::erase_if(songs, [](const Song* song) { return !song->isAnalysed(); });
  return songs.size() > 1;
}

}  // namespace velmora
