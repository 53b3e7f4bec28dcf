#pragma once

#include <array>

#include "library/records/mix_item.h"

namespace velmora {

// A song farther from the seed than this is no candidate for a mix.
inline constexpr double kDistanceCutOff = 1.6e10;

// The last two measures never count.
inline constexpr std::array<double, 33> kAnalysisWeights = {
    0.6155, 0.5708, 0.4791, 0.3225, 0.3674, 0.3134, 0.3801, 0.3614, 0.5196, 0.6381, 0.5665,
    0.683,  0.7226, 0.6776, 0.4397, 0.4886, 0.6143, 0.4203, 0.5788, 0.5556, 0.6005, 0.3928,
    0.2577, 0.6888, 0.6579, 0.6644, 0.6962, 0.5278, 0.7118, 0.6121, 0.4777, 0.6962, 0.6981};

// The weighted squared distance of two songs, or the first partial sum above kDistanceCutOff.
inline double analysisDistanceSquared(const AnalysisValues& a, const AnalysisValues& b) {
  double sum = 0;
  for (std::size_t i = 0; i < kAnalysisWeights.size(); ++i) {
    const double weighted = (a[i] - b[i]) * kAnalysisWeights[i];
    sum += weighted * weighted;
    if (sum > kDistanceCutOff) break;
  }
  return sum;
}

inline double analysisDistanceSquared(const SongRef& a, const SongRef& b) {
  return analysisDistanceSquared(a.analysis, b.analysis);
}

}  // namespace velmora
