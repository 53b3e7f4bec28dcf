/*
 * Measures items and bare profiles by the squared distance between profiles, with fixed answers
 * where there is nothing to compare. A missing profile gives a very large distance. A profile that
 * is no candidate gives -1, which lies below all real distances, so callers must test for it
 * before they look for the smallest.
 */
#include "mix/distances/item_distances.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/log.h"

namespace velmora {
namespace {

double distanceOrComplaint(const Profile* a, const Profile* b, std::string_view complaint) {
  if (a && b) return profileDistanceSquared(*a, *b);
  logMessage(complaint);
  return kMissingProfileDistance;
}

double distanceToNearest(const std::vector<const Profile*>& others, const Profile& profile) {
  // Stays infinite for an empty list, so without rejects no positive is overruled.
  double nearest = std::numeric_limits<double>::infinity();
  for (const Profile* other : others) {
    nearest = std::min(nearest, profileDistanceSquared(*other, profile));
  }
  return nearest;
}

}  // namespace

double BasicProfileDistance::distance(const MixItem& item) const {
  return distanceOrComplaint(reference_, item.getProfile(),
                             "Missing profile in BasicProfileDistance.");
}

double ProfileOfSourceDistance::distance(const MixItem& item) const {
  const Profile* profile = item.getProfile();
  return profile ? inner_.distance(*profile) : kMissingProfileDistance;
}

double NearestProfileDistance::distance(const Profile& profile) const {
  if (positives.empty() || &profile == positives.front()) return kNoCandidate;
  const double nearest = distanceToNearest(positives, profile);
  // A tie keeps the candidate: with the nearest positive at 5, a reject at 5 still gives 5, one at
  // 3 gives kNoCandidate.
  return distanceToNearest(rejects, profile) < nearest ? kNoCandidate : nearest;
}

std::unique_ptr<ProfileSourceDistance> makeItemDistance(const MixItem& seed) {
  return std::make_unique<BasicProfileDistance>(seed.getProfile());
}

double distanceSquared(const MixItem& a, const MixItem& b) {
  return distanceOrComplaint(a.getProfile(), b.getProfile(), "Missing profile in distanceSquared");
}

}  // namespace velmora
