#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/library.h"

namespace velmora {

// Songs, artists or genres that are held on to while the library's guard is not: across the network
// or an analysis. One that leaves the library meanwhile turns into null and keeps its place.
//
// Make it, and look at its records, under the guard.
template <typename Record>
class Watched final : private RemovalObserver {
 public:
  Watched(Library& library, std::vector<Record*> records)
      : library_(library),
        records_(std::move(records)),
        subscription_(library.removalObservers(), *this) {}
  Watched(Library& library, Record& record) : Watched(library, std::vector{&record}) {}

  Library& library() const { return library_; }
  const std::vector<Record*>& records() const { return records_; }
  std::size_t size() const { return records_.size(); }

  // For a watch over a single record.
  Record* get() const { return records_.front(); }

  // The records that are still there.
  std::vector<Record*> remaining() const {
    auto records = records_;
    std::erase(records, nullptr);
    return records;
  }

 private:
  void songRemoved(const Song& song) override { forget(song); }
  void artistRemoved(const Artist& artist) override { forget(artist); }
  void genreRemoved(const Genre& genre) override { forget(genre); }

  template <typename Removed>
  void forget(const Removed& removed) {
    if constexpr (std::is_same_v<Removed, Record>) {
      std::ranges::replace(records_, &removed, nullptr);
    }
  }

  Library& library_;
  std::vector<Record*> records_;
  RemovalSubscription subscription_;
};

// Whether the song has any of `flags`, or none of them. These two take the guard themselves, and
// both are false for a song that has left.
inline bool has(const Watched<Song>& song, SongFlag flags) {
  const auto scope = song.library().reading();
  return song.get() && song.get()->has(flags);
}

inline bool lacks(const Watched<Song>& song, SongFlag flags) {
  const auto scope = song.library().reading();
  return song.get() && !song.get()->has(flags);
}

}  // namespace velmora
