/*
 * Divides a distance by a weight found through the address of the candidate's artist, its album or
 * the song itself, a choice made at compile time from Key. The distance owns its table, but not
 * the objects that the keys point to.
 */
#pragma once

#include <map>
#include <type_traits>
#include <utility>

#include "mix/distances/composite_distances.h"

namespace velmora {

// Divides by a weight that is looked up by the candidate's artist, its album, or itself.
// A weight of 0 changes nothing.
template <class Key>
class WeightDistance final : public DistanceWrapper {
 public:
  using Table = std::map<const Key*, double>;

  WeightDistance(SongDistancePtr inner, Table weights, double defaultWeight)
      : DistanceWrapper(std::move(inner)),
        weights_(std::move(weights)),
        defaultWeight_(defaultWeight) {}

  double distance(const Song& candidate) const override {
    const auto entry = weights_.find(keyOf(candidate));
    // A candidate missing from the table takes the default weight. A 0 from either source counts
    // as 1: an inner distance of 12 becomes 4 at weight 3 and stays 12 at weight 0.
    const double weight = entry == weights_.end() ? defaultWeight_ : entry->second;
    return innerDistance(candidate) / (weight == 0 ? 1 : weight);
  }

 private:
  static const Key* keyOf(const Song& song) {
    if constexpr (std::is_same_v<Key, Artist>) {
      return song.artist();
    } else if constexpr (std::is_same_v<Key, Album>) {
      return song.album();
    } else {
      return &song;
    }
  }

  Table weights_;
  double defaultWeight_;
};

using ArtistWeightDistance = WeightDistance<Artist>;
using AlbumWeightDistance = WeightDistance<Album>;
using SongWeightDistance = WeightDistance<Song>;

}  // namespace velmora
