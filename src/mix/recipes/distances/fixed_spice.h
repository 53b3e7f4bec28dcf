/*
 * Answers every distance request with one number, which FixedSpice takes from its element and
 * copies into each FixedDistance it makes.
 */
#pragma once

#include "mix/recipes/spice.h"

namespace velmora {

class FixedDistance final : public ProfileDistance {
 public:
  explicit FixedDistance(double value) : value_(value) {}

  double distance(const Song&) const override { return value_; }

 private:
  double value_;
};

// Puts every candidate at the same distance, for other spices to tell apart.
class FixedSpice final : public DistanceSpice {
 public:
  bool init(const SpiceElement& element) override {
    distance_ = element.attributes.decimal("distance", distance_);
    return true;
  }

  SongDistancePtr distanceForSeeds(const SpiceRun&, SongSpan) override {
    return std::make_unique<FixedDistance>(distance_);
  }
  // Neither the run nor the seeds affect the result, so an empty span serves as well as the real
  // seed.
  SongDistancePtr distanceForSeed(const SpiceRun& run, Song&) override {
    return distanceForSeeds(run, {});
  }

 private:
  double distance_ = 1000;
};

}  // namespace velmora
