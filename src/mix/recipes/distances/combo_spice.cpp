/*
 * Combines nested distances into one weighted sum. Reading the element collects the members, and
 * each request then asks them all for a distance, scales it and adds up the results: with weights
 * 2 and 1, distances of 30 and 5 give 65.
 */
#include "mix/recipes/distances/combo_spice.h"

#include <algorithm>

#include "mix/distances/composite_distances.h"

namespace velmora {

bool ComboSpice::init(const SpiceElement& element) {
  for (TagWalker tag(element.body); tag.next();) {
    // Tags that yield no distance are skipped, and the element fails only if none yields one.
    if (auto spice = element.nestedDistance(tag)) {
      members_.push_back({std::move(spice), tag.attributes().decimal("weight")});
    }
  }
  return !members_.empty();
}

template <class DistanceOf>
SongDistancePtr ComboSpice::weightedSum(DistanceOf distanceOf) const {
  std::vector<SongDistancePtr> terms;
  for (const ComboMember& member : members_) {
    SongDistancePtr term = distanceOf(*member.spice);
    // Scaling by 1 would change nothing, so such a term goes in without a wrapper.
    if (member.weight != 1) term = std::make_unique<ScaleDistance>(std::move(term), member.weight);
    terms.push_back(std::move(term));
  }
  return std::make_unique<ComboDistance>(std::move(terms));
}

SongDistancePtr ComboSpice::distanceForSeeds(const SpiceRun& run, SongSpan seeds) {
  return weightedSum([&](DistanceSpice& spice) { return spice.distanceForSeeds(run, seeds); });
}

SongDistancePtr ComboSpice::distanceForSeed(const SpiceRun& run, Song& seed) {
  return weightedSum([&](DistanceSpice& spice) { return spice.distanceForSeed(run, seed); });
}

bool ComboSpice::canBlend() const {
  // One member that can't blend keeps the whole sum from blending.
  return std::ranges::all_of(members_,
                             [](const ComboMember& member) { return member.spice->canBlend(); });
}

}  // namespace velmora
