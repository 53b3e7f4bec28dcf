/*
 * Gives new mixes and remixes their distances, and both the same random rejection by variety,
 * which a pooled state goes without.
 */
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
  // A seed without a profile is measured with style weight 0, whatever the mix's own weight.
  auto distance = makeSeedSetDistance(seed.getProfile() ? mix_.styleWeight() : 0);
  fillSeedDistanceForSeed(mix_, seed, *distance);
  return distance;
}

}  // namespace velmora
