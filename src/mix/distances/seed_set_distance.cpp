/*
 * Measures a candidate against a set of songs, each turned into a distance of its own when it is
 * added. Those distances may refer to the songs' profiles, which must outlive the set.
 */
#include "mix/distances/seed_set_distance.h"

#include <algorithm>

#include "mix/distances/seed_distance.h"

namespace velmora {

void SeedSetDistance::addPositives(SongSpan songs) {
  for (const Song* song : songs) positives_.push_back(makeSeedDistance(*song, styleWeight_));
}

void SeedSetDistance::addNegatives(SongSpan songs) {
  for (const Song* song : songs) negatives_.push_back(makeSeedDistance(*song, styleWeight_));
}

double SeedSetDistance::distance(const Song& candidate) const {
  if (excluded_.contains(&candidate)) return kNeverChoose;

  double nearest = kNeverChoose;
  for (const auto& positive : positives_) {
    nearest = std::min(nearest, positive->distance(candidate));
  }
  // Only a strictly nearer negative rules the song out: with a positive at 100, a negative at 90
  // does, one at 100 does not.
  for (const auto& negative : negatives_) {
    if (negative->distance(candidate) < nearest) return kNeverChoose;
  }
  return nearest;
}

std::unique_ptr<SeedSetDistance> makeSeedSetDistance(int styleWeight) {
  if (styleWeight > 0) return std::make_unique<WeightedSeedSetDistance>(styleWeight);
  return std::make_unique<SeedSetDistance>();
}

}  // namespace velmora
