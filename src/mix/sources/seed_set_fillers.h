#pragma once

#include "mix/distances/seed_set_distance.h"
#include "mix/sources/by_songs.h"

// These turn a mix and its edits into a distance, plain or weighted.

namespace velmora {

inline void addEditsOf(const BySongs& mix, SeedSetDistance& distance) {
  distance.addPositives(mix.moreLike());
  distance.addNegatives(mix.lessLike());
  distance.addExcluded(mix.excluded());
}

inline void fillSeedSetDistance(const BySongs& mix, SeedSetDistance& distance) {
  distance.addPositives(mix.seeds());
  addEditsOf(mix, distance);
}

// With one seed in place of all.
inline void fillSeedDistanceForSeed(const BySongs& mix, Song& seed, SeedSetDistance& distance) {
  distance.addPositives(std::array{&seed});
  addEditsOf(mix, distance);
}

}  // namespace velmora
