#pragma once

#include <vector>

#include "library/records/profile.h"
#include "mix/distances/distance.h"

namespace velmora {

// From a reference profile to an item's. Without either, kMissingProfileDistance and a log line.
class BasicProfileDistance final : public ProfileSourceDistance {
 public:
  explicit BasicProfileDistance(const Profile* reference) : reference_(reference) {}

  double distance(const MixItem& item) const override;

 private:
  const Profile* reference_;
};

// Measures an item by its profile; kMissingProfileDistance without one.
class ProfileOfSourceDistance final : public ProfileSourceDistance {
 public:
  explicit ProfileOfSourceDistance(const ProfileValueDistance& inner) : inner_(inner) {}

  double distance(const MixItem& item) const override;

 private:
  const ProfileValueDistance& inner_;
};

// The distance to the nearest positive profile.
class NearestProfileDistance final : public ProfileValueDistance {
 public:
  // For the first positive profile itself, and for one that is nearer still to a reject profile.
  static constexpr double kNoCandidate = -1.0;

  double distance(const Profile& profile) const override;

  std::vector<const Profile*> positives;
  std::vector<const Profile*> rejects;
};

std::unique_ptr<ProfileSourceDistance> makeItemDistance(const MixItem& seed);

// Between the profiles of two items. Without either, kMissingProfileDistance and a log line.
double distanceSquared(const MixItem& a, const MixItem& b);

}  // namespace velmora
