/*
 * Lists the songs that sound alike, group by group, in display order. findDuplicates() clears the
 * old flags, indexes the songs that have fingerprints, then walks the library and collects a group
 * for each song not yet flagged.
 */
#include <algorithm>

#include "library/library.h"
#include "library/records/song_order.h"
#include "library/search/duplicate_index.h"

namespace velmora {
namespace {

using SongGroup = std::vector<Song*>;

bool isWhollyIgnored(const SongGroup& group) {
  return std::ranges::all_of(
      group, [](const Song* song) { return song->has(SongFlag::ignoredDuplicate); });
}

std::vector<Song*> inDisplayOrder(std::vector<SongGroup> groups) {
  for (SongGroup& group : groups) std::ranges::stable_sort(group, songLess);
  // Relies on the sorting above, which puts the least song of each group in front; a group holds
  // at least the song it was built from.
  std::ranges::stable_sort(groups, songLess, [](const SongGroup& group) { return group.front(); });
  std::vector<Song*> songs;
  for (const SongGroup& group : groups) songs.insert(songs.end(), group.begin(), group.end());
  return songs;
}

}  // namespace

std::vector<Song*> Library::findDuplicates(ListenerArg arg) {
  markDirty();
  std::vector<Song*> comparable;
  for (Song* song : songs()) {
    if (song->has(SongFlag::filteredOut)) continue;
    song->clearFlag(SongFlag::duplicate);
    if (song->fingerprint()) comparable.push_back(song);
  }
  const DuplicateIndex index(comparable);

  std::vector<SongGroup> groups;
  for (Song* song : songs()) {
    if (index.hasDuplicate(*song) && !song->has(SongFlag::duplicate)) {
      SongGroup group = index.groupOf(*song);
      // Flagged even when the group is then left out as ignored, so that no member starts a group
      // again later in the walk.
      for (Song* member : group) member->setFlag(SongFlag::duplicate);
      if (!isWhollyIgnored(group)) groups.push_back(std::move(group));
    }
    if (!reportProgress(arg)) break;
  }
  return inDisplayOrder(std::move(groups));
}

}  // namespace velmora
