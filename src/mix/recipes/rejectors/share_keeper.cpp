/*
 * Turns limits written in a recipe's own scale into fractions of a mix.
 */
#include "mix/recipes/rejectors/share_keeper.h"

namespace velmora {

ShareSetting::ShareSetting(const Attributes& attributes)
    : scale(attributes.decimal("scale")), cutoff(attributes.integer("cutoff", kDefaultCutoff)) {
  // An absent scale is read as 0 too, and the limits are divided by it.
  if (scale == 0) scale = 1;
}

ShareLimits ShareSetting::evaluate(const SpiceRun& run, ShareLimits unset) const {
  // With a scale of 100, a limit of 25 becomes 0.25. The fallback is a fraction already and is not
  // scaled.
  const auto shareOf = [&](const NumberOrExpression& limit, double otherwise) {
    if (limit.expression) return run.evaluate(*limit.expression) / scale;
    return limit.number ? *limit.number / scale : otherwise;
  };
  return {shareOf(min, unset.minShare), shareOf(max, unset.maxShare)};
}

}  // namespace velmora
