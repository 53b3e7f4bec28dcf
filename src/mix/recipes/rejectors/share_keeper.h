#pragma once

#include <cstddef>

#include "mix/recipes/spice.h"

namespace velmora {

// The least and the most of a mix that some kind of song may make up, as fractions.
struct ShareLimits {
  double minShare = 0;
  double maxShare = 1;
};

// Those limits as a recipe file gives them: each in units of a scale, as a number or an expression.
struct ShareSetting {
  static constexpr int kDefaultCutoff = 50;

  // Reads "scale" and "cutoff".
  explicit ShareSetting(const Attributes& attributes);

  // `unset` serves for a limit that is not given.
  ShareLimits evaluate(const SpiceRun& run, ShareLimits unset = {}) const;

  NumberOrExpression min;
  NumberOrExpression max;
  double scale;
  int cutoff;
};

// Holds the share of some kind of song in one growing mix within limits. So that the mix still gets
// full, it gives up once it has turned away more than `cutoff` songs, if that is above 0.
class ShareKeeper {
 public:
  explicit ShareKeeper(int cutoff) : cutoff_(cutoff) {}

  template <class IsOfKind>
  bool turnsAway(const Song& candidate, const Songs& mix, ShareLimits limits, IsOfKind isOfKind) {
    if (cutoff_ > 0 && rejections_ > cutoff_) return false;
    const bool forbidden = limits.maxShare <= 0;
    const bool required = limits.minShare >= 1;
    if (mix.empty() && !forbidden && !required) return false;

    for (; counted_ < mix.size(); ++counted_) matchCount_ += isOfKind(*mix[counted_]);
    const double share = mix.empty() ? 0 : matchCount_ / static_cast<double>(mix.size());
    const bool rejected = isOfKind(candidate) ? forbidden || share > limits.maxShare
                                              : required || share < limits.minShare;
    rejections_ += rejected;
    return rejected;
  }

 private:
  int cutoff_;
  int rejections_ = 0;
  int matchCount_ = 0;
  std::size_t counted_ = 0;
};

}  // namespace velmora
