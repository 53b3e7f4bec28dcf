#include "analysis/envelope/frame_energy.h"

namespace velmora {
namespace {

std::uint32_t squared(int sample) { return static_cast<std::uint32_t>(sample * sample); }

// The last sample has weight 1, the one before it 2, and so on: a sum of running sums.
template <typename Iterator>
std::uint64_t rampEnergy(Iterator first, Iterator last) {
  std::uint64_t running = 0;
  std::uint64_t total = 0;
  for (; first != last; ++first) {
    running += squared(*first);
    total += running;
  }
  return total;
}

}  // namespace

double plainEnergy(std::span<const std::int16_t> frame) {
  std::uint64_t sum = 0;
  for (const std::int16_t sample : frame) sum += squared(sample);
  return static_cast<double>(sum);
}

double triangleEnergy(std::span<const std::int16_t> frame) {
  const std::size_t half = frame.size() / 2;
  if (half == 0) return 0.0;
  const auto rising = frame.subspan(1, half - 1);
  const auto falling = frame.subspan(half, half);
  const std::uint64_t sum =
      rampEnergy(rising.rbegin(), rising.rend()) + rampEnergy(falling.begin(), falling.end());
  return static_cast<double>(sum) / static_cast<double>(half);
}

}  // namespace velmora
