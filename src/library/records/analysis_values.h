#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

inline constexpr std::size_t kAnalysisSize = 35;

// The acoustic measures of one song.
using AnalysisValues = std::array<std::int16_t, kAnalysisSize>;

// One real number for each acoustic measure.
using ProfileValues = std::array<double, kAnalysisSize>;

}  // namespace velmora
