/*
 * Lets several distance spices act as one by keeping each nested spice together with its weight.
 */
#pragma once

#include <vector>

#include "mix/recipes/spice.h"

namespace velmora {

// The weighted sum of the distance spices nested in it.
class ComboSpice final : public DistanceSpice {
 public:
  bool init(const SpiceElement& element) override;

  SongDistancePtr distanceForSeeds(const SpiceRun& run, SongSpan seeds) override;
  SongDistancePtr distanceForSeed(const SpiceRun& run, Song& seed) override;
  bool canBlend() const override;

 private:
  struct ComboMember {
    std::unique_ptr<DistanceSpice> spice;
    double weight;
  };

  // Takes the step that asks one member for its distance, so that pooled seeds and a single seed
  // can share the same summing.
  template <class DistanceOf>
  SongDistancePtr weightedSum(DistanceOf distanceOf) const;

  std::vector<ComboMember> members_;
};

}  // namespace velmora
