/*
 * Computes a signal's value between input samples as an inner product with a row of filter taps.
 * The constructor derives tap spacing, row width and output scale, then lays out a row for each
 * reachable phase if the table stays within its limit. ValueAt splits the time into whole samples
 * and a phase, picks the row and scales the sum. Without a table it overwrites the single row on
 * each call, so calls on one object must not overlap.
 */
#include "analysis/signal/sinc_interpolator.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "analysis/signal/sample_scale.h"

namespace velmora {
namespace {

constexpr int kProductShift = 14;
constexpr int kGuardBits = 2;
constexpr int kOutputScaleBits = 13;
constexpr int kTapsPerVector = 8;
// Enough for every usual rate up to 384 kHz. The table of a higher one could take 260 MB.
constexpr std::size_t kMostTabledTaps = 20'000'000;

// The sum of the products, each rounded by itself to kProductShift fewer bits. With a product split
// into 16-bit halves, that is four times the high half plus the rounded top two bits of the low.
int sumOfRoundedProducts(const std::int16_t* samples, const std::int16_t* taps, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i highWeight = _mm_set1_epi16(1 << (16 - kProductShift));
  __m128i highs = zero;
  __m128i lows = zero;
  // The count must be a multiple of 8, which the constructor ensures by rounding each wing up to a
  // multiple of 4.
  for (int i = 0; i < count; i += kTapsPerVector) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i));
    const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps + i));
    highs = _mm_add_epi32(highs, _mm_madd_epi16(_mm_mulhi_epi16(x, h), highWeight));
    // Keeps three bits, which averaging with zero rounds to two: a low half of 24576 gives 3, then
    // (3 + 1) >> 1 = 2.
    const __m128i halves = _mm_srli_epi16(_mm_mullo_epi16(x, h), kProductShift - 1);
    // A lane grows by at most 4 a round, so its signed 16 bits suffice for 8191 rounds.
    lows = _mm_add_epi16(lows, _mm_avg_epu16(halves, zero));
  }
  __m128i sum = _mm_add_epi32(highs, _mm_madd_epi16(lows, _mm_set1_epi16(1)));
  sum = _mm_add_epi32(sum, _mm_srli_si128(sum, 8));
  sum = _mm_add_epi32(sum, _mm_srli_si128(sum, 4));
  return _mm_cvtsi128_si32(sum);
}

}  // namespace

SincInterpolator::SincInterpolator(const Settings& settings)
    : wing_(settings.filter, settings.interpolateTable),
      unusedPhaseBits_(std::countr_zero(settings.timeStep | kOneSampleTime)) {
  const double narrowing = std::min(1.0, settings.factor);
  const int scale = static_cast<int>(settings.gain * settings.filter.unityGainScale);
  // A stretched filter puts more taps under its curve, so the sum is scaled down by the same
  // factor.
  outputScale_ = static_cast<int>(std::lround(scale * narrowing));

  stride_ = static_cast<int>(std::lround(narrowing * kOneSampleTime));
  // Rounds up, so that no tap inside the wing is lost: the large filter at a factor of 0.25 has a
  // stride of 8192 and 1048576 / 8192 = 128 taps a wing.
  const int reach = ((wing_.size() << FilterWing::kEntryFractionBits) + stride_ - 1) / stride_;
  constexpr int kWingUnit = kTapsPerVector / 2;
  wingTaps_ = (reach + kWingUnit - 1) / kWingUnit * kWingUnit;

  const std::size_t width = 2 * wingTaps_;
  const std::size_t phases = kOneSampleTime >> unusedPhaseBits_;
  tabled_ = phases * width <= kMostTabledTaps;
  taps_.resize(tabled_ ? phases * width : width);
  for (std::uint32_t row = 0; tabled_ && row < phases; ++row) {
    LayOutTaps(row << unusedPhaseBits_, &taps_[row * width]);
  }
}

void SincInterpolator::LayOutTaps(std::uint32_t phase, std::int16_t* taps) const {
  // The input sample before the wanted time lies a phase away and the one after it the rest of a
  // sample. At phase 0 the centre entry is therefore used by the left wing alone.
  const auto left = static_cast<int>((phase * stride_) >> kSampleTimeBits);
  const auto right = static_cast<int>(((kOneSampleTime - phase) * stride_) >> kSampleTimeBits);
  for (int k = 0; k < wingTaps_; ++k) {
    // Filled backwards, so that the row runs in input order.
    taps[wingTaps_ - 1 - k] = wing_.TapAt(left + k * stride_, wing_.size());
    taps[wingTaps_ + k] = wing_.TapAt(right + k * stride_, wing_.size() - 1);
  }
}

std::int16_t SincInterpolator::ValueAt(const std::int16_t* input, std::uint32_t time) {
  const int width = 2 * wingTaps_;
  const std::uint32_t phase = time % kOneSampleTime;
  const std::size_t row = tabled_ ? phase >> unusedPhaseBits_ : 0;
  if (!tabled_) LayOutTaps(phase, taps_.data());
  // Lines the sample at or just before the time up with the left wing's innermost tap. Time 106496
  // is sample 3.25; with 32 taps a wing, this reads from input[-28] to input[35].
  const std::int16_t* first = input + (time >> kSampleTimeBits) + 1 - wingTaps_;
  const std::int64_t sum = sumOfRoundedProducts(first, &taps_[row * width], width) >> kGuardBits;
  constexpr int kHalf = 1 << (kOutputScaleBits - 1);
  return clipToSample(static_cast<int>((sum * outputScale_ + kHalf) >> kOutputScaleBits));
}

}  // namespace velmora
