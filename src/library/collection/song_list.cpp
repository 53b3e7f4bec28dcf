#include "library/collection/song_list.h"

#include <algorithm>
#include <cstdint>

#include "core/text/characters.h"
#include "library/records/song_order.h"

namespace velmora {
namespace {

wchar_t foldPathCharacter(wchar_t c) { return c == L'/' ? L'\\' : toLowerAscii(c); }

bool isSamePath(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, {}, foldPathCharacter, foldPathCharacter);
}

// FNV-1a.
std::size_t hashLocation(std::wstring_view folder, std::wstring_view fileName) {
  std::uint32_t hash = 2166136261U;
  for (const std::wstring_view part : {folder, fileName}) {
    for (const wchar_t c : part) hash = (hash ^ codeOf(foldPathCharacter(c))) * 16777619U;
  }
  return hash;
}

std::size_t hashLocation(const Song& song) { return hashLocation(song.folder(), song.fileName()); }

}  // namespace

Song* SongList::find(std::wstring_view folder, std::wstring_view fileName) const {
  auto [entry, end] = byLocation_.equal_range(hashLocation(folder, fileName));
  for (; entry != end; ++entry) {
    Song* song = entry->second.get();
    if (isSamePath(song->fileName(), fileName) && isSamePath(song->folder(), folder)) return song;
  }
  return nullptr;
}

int SongList::indexOf(const Song* song) const {
  if (!song) return -1;
  // Two songs may share a location.
  auto place = std::ranges::lower_bound(ordered_, song, lessByLocation);
  for (; place != ordered_.end() && !lessByLocation(song, *place); ++place) {
    if (*place == song) return static_cast<int>(place - ordered_.begin());
  }
  return -1;
}

Song& SongList::adopt(std::unique_ptr<Song> song) {
  const std::size_t hash = hashLocation(*song);
  return *byLocation_.emplace(hash, std::move(song))->second;
}

void SongList::list(std::span<Song* const> songs) {
  if (songs.size() == 1) {
    ordered_.insert(std::ranges::upper_bound(ordered_, songs[0], lessByLocation), songs[0]);
    return;
  }
  const auto firstNew = ordered_.insert(ordered_.end(), songs.begin(), songs.end());
  // Those of a cache file come in order.
  if (!std::is_sorted(firstNew, ordered_.end(), lessByLocation)) {
    std::stable_sort(firstNew, ordered_.end(), lessByLocation);
  }
  std::inplace_merge(ordered_.begin(), firstNew, ordered_.end(), lessByLocation);
}

std::unique_ptr<Song> SongList::release(const Song& song) {
  auto [entry, end] = byLocation_.equal_range(hashLocation(song));
  while (entry != end && entry->second.get() != &song) ++entry;
  if (entry == end) return nullptr;

  if (const int index = indexOf(&song); index >= 0) ordered_.erase(ordered_.begin() + index);
  std::unique_ptr<Song> owned = std::move(entry->second);
  byLocation_.erase(entry);
  return owned;
}

bool SongList::relocate(Song& song, const std::wstring& folder, const std::wstring& fileName) {
  if (indexOf(&song) < 0) return false;
  std::unique_ptr<Song> owned = release(song);
  song.folder_ = &folder;
  song.fileName_ = &fileName;
  Song* const moved = &adopt(std::move(owned));
  list({&moved, 1});
  return true;
}

}  // namespace velmora
