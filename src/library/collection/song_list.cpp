#include "library/collection/song_list.h"

#include <algorithm>
#include <cstdint>

#include "core/text/characters.h"
#include "library/collection/location.h"
#include "library/records/song_order.h"

namespace velmora {
namespace {

wchar_t foldPathCharacter(wchar_t c) { return c == L'/' ? L'\\' : toLowerAscii(c); }

bool isSamePath(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, {}, foldPathCharacter, foldPathCharacter);
}

// A song's location does not show whether its folder was stored with a separator at the end.
bool isSameFolder(std::wstring_view a, std::wstring_view b) {
  return isSamePath(withoutTrailingSeparator(a), withoutTrailingSeparator(b));
}

// FNV-1a over the folder without a separator at its end, then over the file name.
constexpr std::uint32_t kFnvOffsetBasis = 2166136261U;
constexpr std::uint32_t kFnvPrime = 16777619U;

std::uint32_t continueHash(std::uint32_t hash, std::wstring_view text) {
  for (const wchar_t c : text) hash = (hash ^ codeOf(foldPathCharacter(c))) * kFnvPrime;
  return hash;
}

std::uint32_t hashLocation(SongList::FolderHash folder, std::wstring_view fileName) {
  return continueHash(static_cast<std::uint32_t>(folder), fileName);
}

std::uint32_t hashLocation(std::wstring_view folder, std::wstring_view fileName) {
  return hashLocation(SongList::hashFolder(folder), fileName);
}

std::uint32_t hashLocation(const Song& song) {
  return hashLocation(song.folder(), song.fileName());
}

// Moves the songs from `firstNew` on to their places among those before them, which are in order.
void mergeIntoOrder(std::vector<Song*>& songs, std::vector<Song*>::iterator firstNew) {
  // The host's songs come one at a time, and those of a cache file in order.
  if (songs.end() - firstNew == 1) {
    Song* const song = *firstNew;
    songs.pop_back();
    songs.insert(std::ranges::upper_bound(songs, song, lessByLocation), song);
    return;
  }
  if (!std::is_sorted(firstNew, songs.end(), lessByLocation)) {
    std::stable_sort(firstNew, songs.end(), lessByLocation);
  }
  std::inplace_merge(songs.begin(), firstNew, songs.end(), lessByLocation);
}

}  // namespace

SongList::~SongList() {
  for (Song* song : ordered_) delete song;
  for (Song* song : unlisted_) delete song;
}

Song* SongList::find(std::wstring_view folder, std::wstring_view fileName) const {
  return byLocation_.find(hashLocation(folder, fileName), [&](const Song& song) {
    return isSamePath(song.fileName(), fileName) && isSameFolder(song.folder(), folder);
  });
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

SongList::FolderHash SongList::hashFolder(std::wstring_view folder) {
  return FolderHash{continueHash(kFnvOffsetBasis, withoutTrailingSeparator(folder))};
}

Song& SongList::adopt(std::unique_ptr<Song> song) {
  const FolderHash folderHash = hashFolder(song->folder());
  return adopt(std::move(song), folderHash);
}

Song& SongList::adopt(std::unique_ptr<Song> song, FolderHash folderHash) {
  unlisted_.push_back(song.get());
  Song& adopted = *song.release();
  byLocation_.insert(hashLocation(folderHash, adopted.fileName()), adopted);
  return adopted;
}

void SongList::list(std::span<Song* const> songs) {
  // A loaded cache lists every song it adopted, in the same order: none need to be picked out.
  const auto firstChosen =
      std::ranges::equal(songs, unlisted_) ? unlisted_.begin() : partitionChosen(songs);
  const auto firstNew = ordered_.insert(ordered_.end(), firstChosen, unlisted_.end());
  unlisted_.erase(firstChosen, unlisted_.end());
  mergeIntoOrder(ordered_, firstNew);
}

std::vector<Song*>::iterator SongList::partitionChosen(std::span<Song* const> songs) {
  std::vector<Song*> chosen(songs.begin(), songs.end());
  std::ranges::sort(chosen);
  return std::stable_partition(unlisted_.begin(), unlisted_.end(), [&](Song* song) {
    return !std::ranges::binary_search(chosen, song);
  });
}

std::unique_ptr<Song> SongList::release(Song& song) {
  if (!byLocation_.erase(hashLocation(song), song)) return nullptr;
  if (const int index = indexOf(&song); index >= 0) {
    ordered_.erase(ordered_.begin() + index);
  } else {
    std::erase(unlisted_, &song);
  }
  return std::unique_ptr<Song>(&song);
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
