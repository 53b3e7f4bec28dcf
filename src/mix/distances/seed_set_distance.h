#pragma once

#include <unordered_set>
#include <vector>

#include "mix/distances/distance.h"
#include "mix/song_lists.h"

namespace velmora {

// The distance to the nearest positive song. It is kNeverChoose for an excluded song, for one that
// is nearer still to a negative song, and for every song while there is no positive one.
class SeedSetDistance : public ProfileDistance {
 public:
  SeedSetDistance() = default;

  void addPositives(SongSpan songs);
  void addNegatives(SongSpan songs);
  void addExcluded(SongSpan songs) { excluded_.insert(songs.begin(), songs.end()); }

  double distance(const Song& candidate) const final;

 protected:
  explicit SeedSetDistance(int styleWeight) : styleWeight_(styleWeight) {}

 private:
  int styleWeight_ = 0;
  std::vector<SongDistancePtr> positives_;
  std::vector<SongDistancePtr> negatives_;
  std::unordered_set<const Song*> excluded_;
};

// The same, with each song weighted by its own profile. One that has none is compared song to song.
class WeightedSeedSetDistance final : public SeedSetDistance {
 public:
  explicit WeightedSeedSetDistance(int styleWeight) : SeedSetDistance(styleWeight) {}
};

// Weighted when the style weight is above 0.
std::unique_ptr<SeedSetDistance> makeSeedSetDistance(int styleWeight);

}  // namespace velmora
