#include "analysis/signal/sinc_interpolator.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "analysis/signal/sample_scale.h"

namespace velmora {
namespace {

constexpr int kEntriesPerSample = 256;
constexpr int kEntryFractionBits = 7;  // A position in the table has these below the entry's index.
constexpr int kProductShift = 14;
constexpr int kGuardBits = 2;
constexpr int kOutputScaleBits = 13;
constexpr int kTapsPerVector = 8;
constexpr double kKaiserBeta = 9.0;

double besselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  for (int n = 1; term >= sum * 1e-21; ++n) {
    const double ratio = x / 2 / n;
    term *= ratio * ratio;
    sum += term;
  }
  return sum;
}

// One wing of a filter's impulse response, from its centre outwards.
class FilterWing {
 public:
  FilterWing(const SincFilter& filter, bool interpolate)
      : entries_(filter.length / 2 * kEntriesPerSample + 1), interpolate_(interpolate) {
    const double cutoff = filter.unityGainScale / 16384.0;
    const double windowPeak = besselI0(kKaiserBeta);
    for (int i = 0; i < size(); ++i) {
      const double angle = std::numbers::pi * cutoff * i / kEntriesPerSample;
      const double sinc = i == 0 ? 1.0 : std::sin(angle) / angle;
      const double place = static_cast<double>(i) / (size() - 1);
      const double window = besselI0(kKaiserBeta * std::sqrt(1.0 - place * place)) / windowPeak;
      entries_[i] = roundToSample(kFullScale * sinc * window);
    }
  }

  // Without the 0 that the last entry is interpolated towards.
  int size() const { return static_cast<int>(entries_.size()) - 1; }

  // 0 from entry `end` on.
  std::int16_t TapAt(int position, int end) const {
    const int index = position >> kEntryFractionBits;
    if (index >= end) return 0;
    const int fraction = interpolate_ ? position - (index << kEntryFractionBits) : 0;
    const int slope = entries_[index + 1] - entries_[index];
    return static_cast<std::int16_t>(entries_[index] + ((slope * fraction) >> kEntryFractionBits));
  }

 private:
  std::vector<std::int16_t> entries_;
  bool interpolate_;
};

// The sum of the products, each rounded by itself to kProductShift fewer bits. With a product split
// into 16-bit halves, that is four times the high half plus the rounded top two bits of the low.
int sumOfRoundedProducts(const std::int16_t* samples, const std::int16_t* taps, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i highWeight = _mm_set1_epi16(1 << (16 - kProductShift));
  __m128i highs = zero;
  __m128i lows = zero;
  for (int i = 0; i < count; i += kTapsPerVector) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i));
    const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps + i));
    highs = _mm_add_epi32(highs, _mm_madd_epi16(_mm_mulhi_epi16(x, h), highWeight));
    const __m128i halves = _mm_srli_epi16(_mm_mullo_epi16(x, h), kProductShift - 1);
    lows = _mm_add_epi16(lows, _mm_avg_epu16(halves, zero));
  }
  __m128i sum = _mm_add_epi32(highs, _mm_madd_epi16(lows, _mm_set1_epi16(1)));
  sum = _mm_add_epi32(sum, _mm_srli_si128(sum, 8));
  sum = _mm_add_epi32(sum, _mm_srli_si128(sum, 4));
  return _mm_cvtsi128_si32(sum);
}

}  // namespace

SincInterpolator::SincInterpolator(const Settings& settings)
    : unusedPhaseBits_(std::countr_zero(settings.timeStep | kOneSampleTime)) {
  const double narrowing = std::min(1.0, settings.factor);
  const int scale = static_cast<int>(settings.gain * settings.filter.unityGainScale);
  outputScale_ = static_cast<int>(std::lround(scale * narrowing));

  const FilterWing wing(settings.filter, settings.interpolateTable);
  const int stride = static_cast<int>(std::lround(narrowing * kOneSampleTime));
  const int reach = ((wing.size() << kEntryFractionBits) + stride - 1) / stride;
  constexpr int kWingUnit = kTapsPerVector / 2;
  wingTaps_ = (reach + kWingUnit - 1) / kWingUnit * kWingUnit;

  taps_.reserve((kOneSampleTime >> unusedPhaseBits_) * 2 * wingTaps_);
  for (std::uint32_t phase = 0; phase < kOneSampleTime; phase += 1U << unusedPhaseBits_) {
    const auto left = static_cast<int>((phase * stride) >> kSampleTimeBits);
    const auto right = static_cast<int>(((kOneSampleTime - phase) * stride) >> kSampleTimeBits);
    for (int k = wingTaps_ - 1; k >= 0; --k) {
      taps_.push_back(wing.TapAt(left + k * stride, wing.size()));
    }
    for (int k = 0; k < wingTaps_; ++k) {
      taps_.push_back(wing.TapAt(right + k * stride, wing.size() - 1));
    }
  }
}

std::int16_t SincInterpolator::ValueAt(const std::int16_t* input, std::uint32_t time) const {
  const int width = 2 * wingTaps_;
  const std::size_t phase = (time % kOneSampleTime) >> unusedPhaseBits_;
  const std::int16_t* first = input + (time >> kSampleTimeBits) + 1 - wingTaps_;
  const std::int64_t sum = sumOfRoundedProducts(first, &taps_[phase * width], width) >> kGuardBits;
  constexpr int kHalf = 1 << (kOutputScaleBits - 1);
  return clipToSample(static_cast<int>((sum * outputScale_ + kHalf) >> kOutputScaleBits));
}

}  // namespace velmora
