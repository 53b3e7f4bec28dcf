#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

// Toward zero, and within the range of the result. What is not a number gives zero.
template <class Integer>
Integer truncateTo(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  return static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace velmora
