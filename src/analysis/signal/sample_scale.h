#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

inline constexpr double kFullScale = 32767.0;
// What a 16-bit sample is multiplied by to lie in -1..1.
inline constexpr double kSampleToUnit = 1.0 / kFullScale;

constexpr std::int16_t clipToSample(int value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

// Rounds half away from zero and clips. Not a number gives the lowest sample.
inline std::int16_t roundToSample(double value) {
  const double clipped = std::min(kFullScale, std::max(-32768.0, value));
  return static_cast<std::int16_t>(clipped + std::copysign(0.5, clipped));
}

}  // namespace velmora
