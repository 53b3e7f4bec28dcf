#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "library/records/song.h"

namespace velmora {

// Finds the songs that sound the same, among those whose fingerprints share three of four keys.
class DuplicateIndex {
 public:
  // Every song must have a fingerprint.
  explicit DuplicateIndex(std::span<Song* const> songs);

  bool hasDuplicate(const Song& song) const { return withDuplicates_.contains(&song); }

  // `song`, then every other that sounds the same.
  std::vector<Song*> groupOf(Song& song) const;

 private:
  struct Entry {
    std::uint32_t keyTriple;
    Song* song;
    const Fingerprint* print;
  };

  void noteDuplicatesAmong(std::span<const Entry> bucket);

  // Four for each song, by triple.
  std::vector<Entry> entries_;
  std::unordered_set<const Song*> withDuplicates_;
};

}  // namespace velmora
