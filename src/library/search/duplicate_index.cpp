#include "library/search/duplicate_index.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

std::array<std::uint32_t, 4> keyTriplesOf(const Fingerprint& print) {
  const auto triple = [&](int a, int b, int c) {
    return static_cast<std::uint32_t>(print.keys[a] << 16 | print.keys[b] << 8 | print.keys[c]);
  };
  return {triple(0, 1, 2), triple(0, 1, 3), triple(0, 2, 3), triple(1, 2, 3)};
}

// Most pairs are told apart by their first rows.
void prefetchFirstRows(const Fingerprint& print) {
  constexpr std::size_t kValuesPerCacheLine = 32;
  for (std::size_t i = 0; i <= 3 * Fingerprint::kRowLength + 8; i += kValuesPerCacheLine) {
    __builtin_prefetch(&print.values[i]);
  }
}

}  // namespace

// The pairs to compare grow with the square of the library. Going through them bucket by bucket,
// not song by song, compares each pair once and fetches each print once for the whole bucket.
DuplicateIndex::DuplicateIndex(std::span<Song* const> songs) {
  entries_.reserve(4 * songs.size());
  for (Song* song : songs) {
    for (const std::uint32_t triple : keyTriplesOf(*song->fingerprint())) {
      entries_.push_back({triple, song, song->fingerprint()});
    }
  }
  std::ranges::stable_sort(entries_, {}, &Entry::keyTriple);

  constexpr int kLookAhead = 16;
  for (auto first = entries_.begin(), last = first; first != entries_.end(); first = last) {
    for (; last != entries_.end() && last->keyTriple == first->keyTriple; ++last) {
      if (entries_.end() - last > kLookAhead) prefetchFirstRows(*last[kLookAhead].print);
    }
    noteDuplicatesAmong({first, last});
  }
}

void DuplicateIndex::noteDuplicatesAmong(std::span<const Entry> bucket) {
  // Thousands of copies of one print, as silence gives, then take one comparison each.
  std::vector<bool> noted(bucket.size());
  for (std::size_t i = 0; i < bucket.size(); ++i) {
    for (std::size_t j = i + 1; j < bucket.size(); ++j) {
      if ((noted[i] && noted[j]) || bucket[i].song == bucket[j].song) continue;
      if (!bucket[i].print->isSimilar(*bucket[j].print)) continue;
      noted[i] = noted[j] = true;
      withDuplicates_.insert({bucket[i].song, bucket[j].song});
    }
  }
}

std::vector<Song*> DuplicateIndex::groupOf(Song& song) const {
  const Fingerprint& print = *song.fingerprint();
  std::vector<Song*> group = {&song};
  std::unordered_set<const Song*> members = {&song};
  for (const std::uint32_t triple : keyTriplesOf(print)) {
    auto entry = std::ranges::lower_bound(entries_, triple, {}, &Entry::keyTriple);
    for (; entry != entries_.end() && entry->keyTriple == triple; ++entry) {
      if (!hasDuplicate(*entry->song) || !entry->print->isSimilar(print)) continue;
      if (members.insert(entry->song).second) group.push_back(entry->song);
    }
  }
  return group;
}

}  // namespace velmora
