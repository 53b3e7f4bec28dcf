/*
 * Gives a state a random rejector whose strength is a fixed number or an expression. The
 * expression is evaluated at install, once for each state that gets the rejector, and not again
 * for each candidate.
 */
#include "mix/recipes/rejectors/variety_spice.h"

#include <algorithm>

#include "mix/recipes/whole_number.h"
#include "mix/state/random_rejector.h"

namespace velmora {

bool VarietySpice::init(const SpiceElement& element) {
  // An expression is not held to it.
  constexpr int kHighestVariety = 9;

  auto variety =
      element.numberOrExpression(element.attributes.text("variety"), "Variety condition");
  // A plain 12 becomes 9, and an absent text becomes 0.
  variety_ = std::min(truncateToInt(variety.number.value_or(0)), kHighestVariety);
  varietyExpression_ = std::move(variety.expression);
  return true;
}

bool VarietySpice::install(const SpiceRun& run, MixState& state, StateRole role) {
  // Pooled songs have already passed the random rejectors of the per-seed states.
  if (role == StateRole::pooled) return true;
  addRandomRejector(
      state, varietyExpression_ ? truncateToInt(run.evaluate(*varietyExpression_)) : variety_);
  return true;
}

}  // namespace velmora
