#pragma once

#include "mix/recipes/spice.h"

namespace velmora {

// The variety of the plain mixes.
class VarietySpice final : public RejectorSpice {
 public:
  bool init(const SpiceElement& element) override;
  bool install(const SpiceRun& run, MixState& state, StateRole role) override;

 private:
  int variety_ = 0;
  ExprPtr varietyExpression_;
};

}  // namespace velmora
