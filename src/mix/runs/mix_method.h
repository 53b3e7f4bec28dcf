#pragma once

#include "mix/distances/distance.h"
#include "mix/state/mix_state.h"

namespace velmora {

// With several seeds, each fills a state of its own, and the mix is drawn from the pool of those.
enum class StateRole { singleSeed = 1, pooled = 2, perSeed = 3 };

// What sets one kind of run apart from another: a plain mix, a remix, a recipe.
class MixMethod {
 public:
  virtual ~MixMethod() = default;

  // The artist gap and the rule against duplicates are added after these.
  virtual void addRejectors(MixState& state, StateRole role) = 0;
  virtual SongDistancePtr distanceFor(Song& seed) = 0;
};

}  // namespace velmora
