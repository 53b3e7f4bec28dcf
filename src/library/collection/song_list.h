#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/hash_index.h"
#include "library/records/song.h"

namespace velmora {

// Owns a library's songs, keeps them in lessByLocation order, and finds them by location in
// constant time.
class SongList {
 public:
  SongList() = default;
  SongList(const SongList&) = delete;
  SongList& operator=(const SongList&) = delete;
  ~SongList();

  const std::vector<Song*>& inOrder() const { return ordered_; }

  // Ignores the case of A to Z, and a separator at the folder's end; takes a slash for a backslash.
  Song* find(std::wstring_view folder, std::wstring_view fileName) const;
  // The position in inOrder(), or -1.
  int indexOf(const Song* song) const;

  // The part of a song's location hash that its folder decides. A reader that meets one folder
  // for many songs can work it out once, and hand it to adopt().
  enum class FolderHash : std::uint32_t {};
  static FolderHash hashFolder(std::wstring_view folder);

  // From here on the song is owned and can be found, but only list() puts it in order.
  Song& adopt(std::unique_ptr<Song> song);
  // The same for a song whose folder has that hash.
  Song& adopt(std::unique_ptr<Song> song, FolderHash folderHash);
  // Passes over a song that is not waiting for it.
  void list(std::span<Song* const> songs);
  // Null when the song is not ours.
  std::unique_ptr<Song> release(Song& song);
  // False when the song is not ours. Both texts must outlive the song.
  bool relocate(Song& song, const std::wstring& folder, const std::wstring& fileName);

  void reserve(std::size_t count) { byLocation_.reserve(count); }

 private:
  // Moves those of `songs` that are unlisted to the end of the unlisted, and returns the first.
  std::vector<Song*>::iterator partitionChosen(std::span<Song* const> songs);

  // Each song is in one of the two lists, and owned through it.
  std::vector<Song*> ordered_;
  std::vector<Song*> unlisted_;
  HashIndex<Song> byLocation_;
};

}  // namespace velmora
