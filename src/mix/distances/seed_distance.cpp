#include "mix/distances/seed_distance.h"

namespace velmora {
namespace {

// How far apart two profiles are taken to lie when one is missing.
constexpr double kAssumedProfileGap = 14.0;
// What such a gap is worth, in analysis units, for each step of style weight.
constexpr double kGapWorthPerWeight = 652.0;

constexpr double squared(double value) { return value * value; }

}  // namespace

WeightedProfileDistance::WeightedProfileDistance(const Profile& profile, int styleWeight,
                                                 const SongRef& seed)
    : styleFactor_(squared(styleWeight * kGapWorthPerWeight / kAssumedProfileGap)),
      seed_(seed.analysis),
      profile_(profile) {}

double WeightedProfileDistance::distance(const Song& candidate) const {
  double sum = 0;
  for (std::size_t i = 0; i < kAnalysisWeights.size(); ++i) {
    sum += squared((seed_[i] - candidate.analysis[i]) * profile_.values[i]);
    if (sum > kDistanceCutOff) return sum;
  }
  return sum + styleFactor_ * styleDistance(candidate.getProfile());
}

double WeightedProfileDistance::styleDistance(const Profile* candidate) const {
  return candidate ? profileDistanceSquared(profile_, *candidate) : squared(kAssumedProfileGap);
}

SongDistancePtr makeSeedDistance(const SongRef& seed, int styleWeight, const Profile* profile) {
  if (!profile) profile = seed.getProfile();
  if (styleWeight <= 0 || !profile) return std::make_unique<SeedSongDistance>(seed.analysis);
  return std::make_unique<WeightedProfileDistance>(*profile, styleWeight, seed);
}

}  // namespace velmora
