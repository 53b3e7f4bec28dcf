#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

// Toward zero, and safe for whatever an expression gives.
inline int truncateToInt(double value) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace velmora
