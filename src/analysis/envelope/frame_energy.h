#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// The sum of the squared samples.
double plainEnergy(std::span<const std::int16_t> frame);

// The same under a weight that rises from 0 to 1 over the first half and falls at the same rate.
double triangleEnergy(std::span<const std::int16_t> frame);

}  // namespace velmora
