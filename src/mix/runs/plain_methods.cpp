#include "mix/runs/plain_methods.h"

#include "mix/distances/seed_distance.h"
#include "mix/sources/seed_set_fillers.h"
#include "mix/state/random_rejector.h"

namespace velmora {

void VarietyMethod::addRejectors(MixState& state, StateRole role) {
  if (role != StateRole::pooled) addRandomRejector(state, variety_);
}

SongDistancePtr NewMixMethod::distanceFor(Song& seed) {
  return makeSeedDistance(seed, styleWeight_);
}

SongDistancePtr RemixMethod::distanceFor(Song& seed) {
  const bool weighted = mix_.styleWeight() > 0 && seed.getProfile();
  std::unique_ptr<SeedSetDistance> distance =
      weighted ? std::make_unique<WeightedSeedSetDistance>(mix_.styleWeight())
               : std::make_unique<SeedSetDistance>();
  fillSeedDistanceForSeed(mix_, seed, *distance);
  return distance;
}

}  // namespace velmora
