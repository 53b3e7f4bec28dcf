/*
 * Keeps the share of songs that match an expression within limits. init stores the expression and
 * its limits as one entry, and install builds a rejector around that entry, which it refers to
 * rather than copies. For a candidate the rejector works out the limits and leaves the counting
 * and the decision to its ShareKeeper.
 */
#include "mix/recipes/rejectors/constraint_spice.h"

#include <utility>

namespace velmora {

// With no limit given in plain digits, every song is required to match.
ShareLimits ConstraintRejector::currentLimits() const {
  // A max of 30 with a scale of 100 and no min gives the limits 0 and 0.3.
  const ShareSetting& shares = entry_.shares;
  return shares.evaluate(run_, {.minShare = shares.min.number || shares.max.number ? 0.0 : 1.0});
}

Rejection ConstraintRejector::reject(MixState& state, const Song& candidate) {
  if (state.isProtected(candidate)) return Rejection::none;
  const auto matches = [this](const Song& song) {
    return run_.evaluate(*entry_.constraint, &song) != 0;
  };
  // The limits are worked out anew for each candidate that is not protected, so a limit written as
  // an expression can follow the growing mix.
  const bool rejected = keeper_.turnsAway(candidate, state.accepted(), currentLimits(), matches);
  return rejected ? Rejection::deferrable : Rejection::none;
}

bool ConstraintSpice::init(const SpiceElement& element) {
  const Attributes& attributes = element.attributes;
  ShareSetting shares(attributes);
  shares.min = element.numberOrExpression(attributes.text("min"), "Constraint min");
  shares.max = element.numberOrExpression(attributes.text("max"), "Constraint max");
  // Checked, but it has no effect.
  element.expression(attributes.text("cond"), "Constraint condition");

  if (ExprPtr constraint = element.expression(attributes.text("constraint"), "Constraint")) {
    entry_ = ConstraintEntry{std::move(constraint), std::move(shares)};
  }
  return entry_.has_value();
}

bool ConstraintSpice::install(const SpiceRun& run, MixState& state, StateRole) {
  if (entry_) state.addRejector<ConstraintRejector>(run, *entry_);
  return true;
}

}  // namespace velmora
