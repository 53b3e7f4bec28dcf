/*
 * Multiplies the distance of a nested spice by a random factor. JitterSpice reads the bounds, then
 * its nested spice, and copies the bounds into each JitterDistance it wraps around that spice's
 * distance.
 */
#pragma once

#include <utility>

#include "core/random.h"
#include "mix/distances/composite_distances.h"
#include "mix/recipes/distances/wrapping_spice.h"

namespace velmora {

// Scales by a factor between `low` and `high`, drawn anew for every candidate.
class JitterDistance final : public DistanceWrapper {
 public:
  JitterDistance(SongDistancePtr inner, double low, double high)
      : DistanceWrapper(std::move(inner)), low_(low), high_(high) {}

  double distance(const Song& candidate) const override {
    const double inner = innerDistance(candidate);
    // With low 90, high 110 and a draw of 0.5, an inner distance of 2 becomes 2 * 100 = 200. No
    // draw is remembered, so asking twice about one candidate can give two answers.
    return inner * (low_ + (high_ - low_) * randomUnit());
  }

 private:
  double low_;
  double high_;
};

class JitterSpice final : public WrappingSpice {
 public:
  bool init(const SpiceElement& element) override {
    low_ = element.attributes.decimal("low", low_);
    high_ = element.attributes.decimal("high", high_);
    return readNested(element, "Jitter spice contains no core distance");
  }

 private:
  SongDistancePtr wrap(const SpiceRun&, SongDistancePtr inner) const override {
    return std::make_unique<JitterDistance>(std::move(inner), low_, high_);
  }

  // Factors, not percentages.
  double low_ = 90;
  double high_ = 110;
};

}  // namespace velmora
