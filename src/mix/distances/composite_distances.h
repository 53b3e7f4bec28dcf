/*
 * Builds distances out of other distances: one scales the answer of the distance it owns, the
 * other adds up the answers of several, so they can be nested.
 */
#pragma once

#include <utility>
#include <vector>

#include "mix/distances/distance.h"

namespace velmora {

// The base of the distances that adjust another one.
class DistanceWrapper : public ProfileDistance {
 public:
  explicit DistanceWrapper(SongDistancePtr inner) : inner_(std::move(inner)) {}

  // Destroys the distance held before. The new one must not be null, as innerDistance() calls it
  // unchecked.
  void replace(SongDistancePtr inner) { inner_ = std::move(inner); }

 protected:
  double innerDistance(const Song& candidate) const { return inner_->distance(candidate); }

 private:
  SongDistancePtr inner_;
};

class ScaleDistance final : public DistanceWrapper {
 public:
  ScaleDistance(SongDistancePtr inner, double factor)
      : DistanceWrapper(std::move(inner)), factor_(factor) {}

  double distance(const Song& candidate) const override {
    return innerDistance(candidate) * factor_;
  }

 private:
  double factor_;
};

// The sum of its members.
class ComboDistance final : public ProfileDistance {
 public:
  explicit ComboDistance(std::vector<SongDistancePtr> members) : members_(std::move(members)) {}

  double distance(const Song& candidate) const override {
    // Without members each candidate gets 0, so none is nearer than another.
    double sum = 0;
    for (const auto& member : members_) sum += member->distance(candidate);
    return sum;
  }

 private:
  std::vector<SongDistancePtr> members_;
};

}  // namespace velmora
