#include "analysis/spectral/linear_predictor.h"

#include <algorithm>
#include <bit>

#include "analysis/spectral/double_pair.h"

namespace velmora {
namespace {

// With room for every lag, so that the transform's circular correlation does not wrap round.
int correlationSize(int frameSize, int order) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(frameSize + order, 4))));
}

double innerProduct(const double* a, const double* b, int count) {
  DoublePair first = _mm_setzero_pd();
  DoublePair second = _mm_setzero_pd();
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    first += loadPair(a + i) * loadPair(b + i);
    second += loadPair(a + i + 2) * loadPair(b + i + 2);
  }
  const DoublePair both = first + second;
  double sum = both[0] + both[1];
  for (; i < count; ++i) sum += a[i] * b[i];
  return sum;
}

// Takes `reflection` times its mirror image from every weight.
void reflect(double* weights, int count, double reflection) {
  for (int low = 0; low < count / 2; ++low) {
    const int high = count - 1 - low;
    const double lowWeight = weights[low];
    weights[low] -= reflection * weights[high];
    weights[high] -= reflection * lowWeight;
  }
  if (count % 2 == 1) weights[count / 2] -= reflection * weights[count / 2];
}

}  // namespace

LinearPredictor::LinearPredictor(int frameSize, int order)
    : fft_(correlationSize(frameSize, order)),
      lagsDescending_(order + 1),
      weights_(order),
      coefficients_(order) {}

std::span<const float> LinearPredictor::Predict(std::span<const double> frame) {
  Autocorrelate(frame);
  SolveLevinsonDurbin();
  std::ranges::transform(weights_, coefficients_.begin(),
                         [](double weight) { return static_cast<float>(weight); });
  return coefficients_;
}

// The power spectrum is real and even, so a second forward transform inverts it, up to a factor
// that cancels in the recursion.
void LinearPredictor::Autocorrelate(std::span<const double> frame) {
  const auto input = fft_.input();
  std::fill(std::ranges::copy(frame, input.begin()).out, input.end(), 0.0);
  const auto& spectrum = fft_.Transform();

  const std::size_t half = input.size() / 2;
  for (std::size_t k = 0; k <= half; ++k) {
    input[k] = spectrum.re[k] * spectrum.re[k] + spectrum.im[k] * spectrum.im[k];
  }
  std::reverse_copy(&input[1], &input[half], &input[half + 1]);
  const auto& lags = fft_.Transform(lagsDescending_.size()).re;

  // A frame correlates with nothing beyond its own length.
  const auto known = std::min(lagsDescending_.size(), frame.size());
  for (std::size_t lag = 0; lag < known; ++lag) {
    lagsDescending_.rbegin()[lag] = lags[std::min(lag, input.size() - lag)];
  }
}

void LinearPredictor::SolveLevinsonDurbin() {
  std::ranges::fill(weights_, 0.0);
  const auto order = static_cast<int>(weights_.size());
  double error = lagsDescending_[order];
  for (int known = 0; known < order && error > 0.0; ++known) {
    const double* nextLag = &lagsDescending_[order - known - 1];
    const double reflection =
        (*nextLag - innerProduct(weights_.data(), nextLag + 1, known)) / error;
    reflect(weights_.data(), known, reflection);
    weights_[known] = reflection;
    error *= 1 - reflection * reflection;
  }
}

}  // namespace velmora
