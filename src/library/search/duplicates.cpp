#include <algorithm>
#include <array>
#include <unordered_map>

#include "library/library.h"
#include "library/records/song_order.h"

namespace velmora {
namespace {

using SongGroup = std::vector<Song*>;

// Finds the songs whose fingerprints share three of their four keys.
class DuplicateIndex {
 public:
  void add(Song& song) {
    for (const std::uint32_t triple : triplesOf(song)) songsByTriple_[triple].push_back(&song);
  }

  // `song`, then every other that sounds the same; empty when there is no other.
  SongGroup groupOf(Song& song) const {
    SongGroup group;
    for (const std::uint32_t triple : triplesOf(song)) {
      for (Song* other : songsByTriple_.at(triple)) {
        if (other == &song || !other->fingerprint()->isSimilar(*song.fingerprint())) continue;
        if (group.empty()) group.push_back(&song);
        if (std::ranges::find(group, other) == group.end()) group.push_back(other);
      }
    }
    return group;
  }

 private:
  static std::array<std::uint32_t, 4> triplesOf(const Song& song) {
    const Fingerprint::Keys& keys = song.fingerprint()->keys;
    const auto triple = [&](int a, int b, int c) {
      return static_cast<std::uint32_t>(keys[a] << 16 | keys[b] << 8 | keys[c]);
    };
    return {triple(0, 1, 2), triple(0, 1, 3), triple(0, 2, 3), triple(1, 2, 3)};
  }

  std::unordered_map<std::uint32_t, SongGroup> songsByTriple_;
};

bool isComparable(const Song& song) {
  return song.fingerprint() && !song.has(SongFlag::filteredOut);
}

bool isWhollyIgnored(const SongGroup& group) {
  return std::ranges::all_of(
      group, [](const Song* song) { return song->has(SongFlag::ignoredDuplicate); });
}

std::vector<Song*> inDisplayOrder(std::vector<SongGroup> groups) {
  for (SongGroup& group : groups) std::ranges::stable_sort(group, songLess);
  std::ranges::stable_sort(groups, songLess, [](const SongGroup& group) { return group.front(); });
  std::vector<Song*> songs;
  for (const SongGroup& group : groups) songs.insert(songs.end(), group.begin(), group.end());
  return songs;
}

}  // namespace

std::vector<Song*> Library::findDuplicates(ListenerArg arg) {
  markDirty();
  DuplicateIndex index;
  for (Song* song : songs()) {
    if (!song->has(SongFlag::filteredOut)) song->clearFlag(SongFlag::duplicate);
    if (isComparable(*song)) index.add(*song);
  }

  std::vector<SongGroup> groups;
  for (Song* song : songs()) {
    if (isComparable(*song) && !song->has(SongFlag::duplicate)) {
      SongGroup group = index.groupOf(*song);
      for (Song* member : group) member->setFlag(SongFlag::duplicate);
      if (!isWhollyIgnored(group)) groups.push_back(std::move(group));
    }
    if (!reportProgress(arg)) break;
  }
  return inDisplayOrder(std::move(groups));
}

}  // namespace velmora
