#include "analysis/envelope/frame_energy.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

std::uint32_t squared(int sample) { return static_cast<std::uint32_t>(sample * sample); }

}  // namespace

double energyOf(std::span<const std::int16_t> samples) {
  std::uint64_t sum = 0;
  for (const std::int16_t sample : samples) sum += squared(sample);
  return static_cast<double>(sum);
}

std::vector<double> plainEnergies(std::span<const std::int16_t> samples, FrameLayout frames) {
  std::vector<double> energies(frames.count);
  for (std::size_t frame = 0; frame < frames.count; ++frame) {
    energies[frame] = energyOf(samples.subspan(frame * frames.step, frames.size));
  }
  return energies;
}

// Summing the squares twice weights them by a ramp, and a triangle is three ramps: one from each
// corner. So one pass serves any overlap. The sums may wrap, as their differences are still exact.
std::vector<double> triangleEnergies(std::span<const std::int16_t> samples, FrameLayout frames) {
  struct Corner {
    std::size_t position;
    int weight;
    std::size_t frame = 0;
  };
  const std::size_t half = frames.size / 2;
  std::array<Corner, 3> corners = {{{0, 1}, {half, -2}, {2 * half, 1}}};

  std::vector<std::uint64_t> sums(frames.count);
  std::uint64_t summedOnce = 0;
  std::uint64_t summedTwice = 0;
  std::size_t position = 0;
  while (corners.back().frame < frames.count) {
    Corner& next = *std::ranges::min_element(corners, {}, &Corner::position);
    for (const std::int16_t sample : samples.subspan(position, next.position - position)) {
      summedOnce += squared(sample);
      summedTwice += summedOnce;
    }
    if (next.frame < frames.count) sums[next.frame] += next.weight * summedTwice;
    position = next.position;
    next.position += frames.step;
    ++next.frame;
  }

  std::vector<double> energies(frames.count);
  const auto apex = static_cast<double>(std::max<std::size_t>(half, 1));
  std::ranges::transform(sums, energies.begin(),
                         [apex](std::uint64_t sum) { return static_cast<double>(sum) / apex; });
  return energies;
}

}  // namespace velmora
