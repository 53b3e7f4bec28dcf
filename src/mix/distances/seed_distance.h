#pragma once

#include "library/records/profile.h"
#include "mix/distances/distance.h"

namespace velmora {

// Compares analysis values alone. The seed need not be a real song.
class SeedSongDistance final : public ProfileDistance {
 public:
  explicit SeedSongDistance(const AnalysisValues& seed) : seed_(seed) {}

  double distance(const Song& candidate) const override {
    return analysisDistanceSquared(seed_, candidate.analysis);
  }

 private:
  AnalysisValues seed_;
};

// Lets the seed's album or artist have a say, twice: the measures in which its profile stands out
// from the library count more, and the distance of the two songs' profiles is added by style
// weight.
class WeightedProfileDistance final : public ProfileDistance {
 public:
  WeightedProfileDistance(const Profile& profile, int styleWeight, const SongRef& seed);

  double distance(const Song& candidate) const override;

 private:
  double styleDistance(const Profile* candidate) const;

  double styleFactor_;
  AnalysisValues seed_;
  const Profile& profile_;
};

// Weighted by `profile`, or without one by the seed's own. Song to song when there is neither, or
// when the style weight is not above 0.
SongDistancePtr makeSeedDistance(const SongRef& seed, int styleWeight,
                                 const Profile* profile = nullptr);

}  // namespace velmora
