#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// Where a signal is cut into frames. All of them lie inside it.
struct FrameLayout {
  std::size_t size = 0;
  std::size_t step = 0;
  std::size_t count = 0;
};

// The sum of the squared samples.
double energyOf(std::span<const std::int16_t> samples);

// That of every frame.
std::vector<double> plainEnergies(std::span<const std::int16_t> samples, FrameLayout frames);

// The same under a weight that rises from 0 to 1 over the first half of each frame and then falls
// at the same rate.
std::vector<double> triangleEnergies(std::span<const std::int16_t> samples, FrameLayout frames);

}  // namespace velmora
