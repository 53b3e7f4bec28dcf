#include "analysis/envelope/frame_energy.h"

#include <algorithm>

namespace velmora {

double plainEnergy(std::span<const std::int16_t> frame) {
  std::int64_t sum = 0;
  for (const int sample : frame) sum += sample * sample;
  return static_cast<double>(sum);
}

double triangleEnergy(std::span<const std::int16_t> frame) {
  const int size = static_cast<int>(frame.size());
  const int half = size / 2;
  double sum = 0.0;
  for (int i = 0; i < size; ++i) {
    sum += std::min(i, 2 * half - i) * static_cast<double>(frame[i] * frame[i]);
  }
  return sum / std::max(half, 1);
}

}  // namespace velmora
