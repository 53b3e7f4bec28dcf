#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/records/song.h"

namespace velmora {

// Owns a library's songs, keeps them in lessByLocation order, and finds them by location in
// constant time.
class SongList {
 public:
  const std::vector<Song*>& inOrder() const { return ordered_; }

  // Ignores the case of A to Z, and takes a slash for a backslash.
  Song* find(std::wstring_view folder, std::wstring_view fileName) const;
  // The position in inOrder(), or -1.
  int indexOf(const Song* song) const;

  // From here on the song is owned and can be found, but only list() puts it in order.
  Song& adopt(std::unique_ptr<Song> song);
  void list(std::span<Song* const> songs);
  // Null when the song is not ours.
  std::unique_ptr<Song> release(const Song& song);
  // False when the song is not ours. Both texts must outlive the song.
  bool relocate(Song& song, const std::wstring& folder, const std::wstring& fileName);

  void reserve(std::size_t count) { byLocation_.reserve(count); }

 private:
  std::unordered_multimap<std::size_t, std::unique_ptr<Song>> byLocation_;
  std::vector<Song*> ordered_;
};

}  // namespace velmora
