#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace velmora {

// The signs of a block of samples, bit k standing for sample k.
struct SampleSigns {
  static constexpr std::size_t kCount = 16;

  // Takes the first `kCount` samples, or all of fewer.
  explicit SampleSigns(std::span<const std::int16_t> samples) {
    std::array<std::int16_t, kCount> padded{};
    if (samples.size() < kCount) {
      std::ranges::copy(samples, padded.begin());
      samples = padded;
    }
    const auto* halves = reinterpret_cast<const __m128i*>(samples.data());
    // Saturating to bytes keeps every sign, and zero.
    const __m128i bytes = _mm_packs_epi16(_mm_loadu_si128(halves), _mm_loadu_si128(halves + 1));
    positive = _mm_movemask_epi8(_mm_cmpgt_epi8(bytes, _mm_setzero_si128()));
    negative = _mm_movemask_epi8(bytes);
  }

  unsigned positive;
  unsigned negative;
};

// Calls `visit` with each position from `from` on where a sample is positive after one that is not,
// or negative after a positive one. The sample at `from` counts as following a positive one.
template <typename Visit>
void forEachCrossing(std::span<const std::int16_t> samples, std::size_t from, Visit visit) {
  unsigned lastWasPositive = 1;
  for (std::size_t block = from; block < samples.size(); block += SampleSigns::kCount) {
    const SampleSigns signs(samples.subspan(block));
    const unsigned afterPositive = signs.positive << 1 | lastWasPositive;
    unsigned crossings = (signs.positive & ~afterPositive) | (signs.negative & afterPositive);
    for (; crossings != 0; crossings &= crossings - 1) visit(block + std::countr_zero(crossings));
    lastWasPositive = afterPositive >> SampleSigns::kCount;
  }
}

}  // namespace velmora
