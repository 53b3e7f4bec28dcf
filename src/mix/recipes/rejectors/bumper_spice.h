#pragma once

#include "mix/recipes/spice.h"

namespace velmora {

// Puts a song of a certain kind, a jingle say, into the mix at a fixed interval. Bumpers do not
// count toward the size of the mix.
class BumperSpice final : public RejectorSpice {
 public:
  bool init(const SpiceElement& element) override;
  bool install(const SpiceRun& run, MixState& state, StateRole role) override;

 private:
  class BumperInserter;

  // How many of the latest bumpers are not picked again.
  int restrict_ = 1;
  // How many songs stand between two bumpers.
  int gap_ = 0;
  ExprPtr condition_;
};

}  // namespace velmora
