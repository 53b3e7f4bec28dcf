// Four consecutive samples are read as one complex number in each of two vector lanes, so that the
// first lane holds the even samples and the second the odd ones. Both lanes go through the same
// complex transform without a shuffle, and a single last pass makes one real spectrum of them.

#include "analysis/spectral/real_fft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "analysis/spectral/double_pair.h"
#include "core/error.h"

namespace velmora {
namespace {

// A complex number in each lane.
struct Lanes {
  DoublePair re, im;
};

constexpr int kLanesSize = 4;  // In doubles.

inline Lanes loadLanes(const double* array, int index) {
  return {loadPair(array + index * kLanesSize), loadPair(array + index * kLanesSize + 2)};
}

inline void storeLanes(double* array, int index, const Lanes& value) {
  storePair(array + index * kLanesSize, value.re);
  storePair(array + index * kLanesSize + 2, value.im);
}

inline Lanes operator+(const Lanes& a, const Lanes& b) { return {a.re + b.re, a.im + b.im}; }
inline Lanes operator-(const Lanes& a, const Lanes& b) { return {a.re - b.re, a.im - b.im}; }
inline Lanes operator*(const Lanes& a, const Lanes& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Lanes conjugateOfDifference(const Lanes& a, const Lanes& b) {
  return {a.re - b.re, b.im - a.im};
}

// Appends scale * exp(-2 pi i * turns) for each lane.
void appendTwiddle(std::vector<double>& table, double turns0, double turns1, double scale = 1.0) {
  const double angle0 = -2 * std::numbers::pi * turns0;
  const double angle1 = -2 * std::numbers::pi * turns1;
  table.insert(table.end(), {scale * std::cos(angle0), scale * std::cos(angle1),
                             scale * std::sin(angle0), scale * std::sin(angle1)});
}

struct FourBins {
  Lanes bin0, bin1, bin2, bin3;
};

// The transform of four points that lie `stride` apart.
inline FourBins butterfly(const double* points, int stride) {
  const Lanes a = loadLanes(points, 0);
  const Lanes b = loadLanes(points, stride);
  const Lanes c = loadLanes(points, 2 * stride);
  const Lanes d = loadLanes(points, 3 * stride);
  const Lanes evenSum = a + c;
  const Lanes oddSum = b + d;
  const Lanes evenDifference = a - c;
  const Lanes oddTurned{b.im - d.im, d.re - b.re};
  return {evenSum + oddSum, evenDifference + oddTurned, evenSum - oddSum,
          evenDifference - oddTurned};
}

// In bit-reversed order.
inline void storeBins(double* points, int stride, const FourBins& bins) {
  storeLanes(points, 0, bins.bin0);
  storeLanes(points, stride, bins.bin2);
  storeLanes(points, 2 * stride, bins.bin1);
  storeLanes(points, 3 * stride, bins.bin3);
}

// Decimation in frequency: leaves four independent transforms of a quarter of the length.
void radix4Pass(double* block, int length, const double* twiddles) {
  const int quarter = length / 4;
  for (int j = 0; j < quarter; ++j, block += kLanesSize, twiddles += 3 * kLanesSize) {
    const FourBins bins = butterfly(block, quarter);
    storeBins(block, quarter,
              {bins.bin0, bins.bin1 * loadLanes(twiddles, 0), bins.bin2 * loadLanes(twiddles, 1),
               bins.bin3 * loadLanes(twiddles, 2)});
  }
}

void transformTwoPoints(double* points) {
  const Lanes a = loadLanes(points, 0);
  const Lanes b = loadLanes(points, 1);
  storeLanes(points, 0, a + b);
  storeLanes(points, 1, a - b);
}

}  // namespace

RealFft::RealFft(int size) : points_(size / kLanesSize) {
  if (size < kLanesSize || !std::has_single_bit(static_cast<unsigned>(size))) {
    throw KestravError("FFT size must be power of 2");
  }
  data_.resize(size);
  spectrum_.re.resize(size / 2 + 1);
  spectrum_.im.resize(size / 2 + 1);

  for (int length = points_; length > 4; length /= 4) {
    for (int j = 0; j < length / 4; ++j) {
      for (const double bin : {1, 2, 3}) {
        appendTwiddle(passTwiddles_, bin * j / length, bin * j / length);
      }
    }
  }
  for (int k = 0; k <= points_ / 2; ++k) {
    const double turns = static_cast<double>(k) / size;
    appendTwiddle(joinTwiddles_, 2 * turns + 0.25, 2 * turns + 0.25, 0.5);
    appendTwiddle(joinTwiddles_, turns, 0.25 - turns);
  }
  bitReversed_.resize(points_ + 1);  // The last entry wraps round to bin 0.
  for (int k = 1; k < points_; ++k) {
    bitReversed_[k] = bitReversed_[k / 2] / 2 + (k % 2) * (points_ / 2);
  }
}

const RealFft::Spectrum& RealFft::Transform(std::size_t bins) {
  TransformLanes();
  JoinLanes(static_cast<int>(std::min<std::size_t>(bins, points_ / 2 + 1)));
  return spectrum_;
}

// In place; leaves the bins in bit-reversed order.
void RealFft::TransformLanes() {
  const auto forEachBlock = [this](int length, auto pass) {
    double* const end = data_.data() + data_.size();
    for (double* block = data_.data(); block != end; block += length * kLanesSize) pass(block);
  };

  const double* twiddles = passTwiddles_.data();
  int length = points_;
  for (; length > 4; length /= 4) {
    forEachBlock(length, [=](double* block) { radix4Pass(block, length, twiddles); });
    twiddles += 3 * (length / 4) * kLanesSize;
  }
  if (length == 4) forEachBlock(4, [](double* block) { storeBins(block, 1, butterfly(block, 1)); });
  if (length == 2) forEachBlock(2, [](double* block) { transformTwoPoints(block); });
}

// Each round takes bin k and its mirror image from both lanes and finishes four bins of the result.
void RealFft::JoinLanes(int rounds) {
  const int points = points_;
  const double* const data = data_.data();
  const double* const twiddles = joinTwiddles_.data();
  const int* const place = bitReversed_.data();
  double* const re = spectrum_.re.data();
  double* const im = spectrum_.im.data();
  const auto deliver = [re, im](int bin0, int bin1, const Lanes& value) {
    _mm_storel_pd(re + bin0, value.re);
    _mm_storel_pd(im + bin0, value.im);
    _mm_storeh_pd(re + bin1, value.re);
    _mm_storeh_pd(im + bin1, value.im);
  };

  for (int k = 0; k < rounds; ++k) {
    // From the complex transform to that of the lane's real samples.
    const Lanes z = loadLanes(data, place[k]);
    const Lanes mirror = loadLanes(data, place[points - k]);
    const Lanes ofReParts{(z.re + mirror.re) * 0.5, (z.im - mirror.im) * 0.5};
    const Lanes ofImParts = Lanes{z.re - mirror.re, z.im + mirror.im} * loadLanes(twiddles, 2 * k);
    const Lanes low = ofReParts + ofImParts;
    const Lanes high = conjugateOfDifference(ofReParts, ofImParts);

    // From the transforms of the even and the odd samples to that of all.
    const Lanes even{_mm_unpacklo_pd(low.re, high.re), _mm_unpacklo_pd(low.im, high.im)};
    const Lanes odd = Lanes{_mm_unpackhi_pd(low.re, high.re), _mm_unpackhi_pd(low.im, high.im)} *
                      loadLanes(twiddles, 2 * k + 1);
    deliver(k, points - k, even + odd);
    deliver(2 * points - k, points + k, conjugateOfDifference(even, odd));
  }
}

}  // namespace velmora
