/*
 * Tabulates one wing of a windowed sinc as 16-bit entries for TapAt to read. A length of 65 gives
 * 32 * 256 = 8192 of them, plus a last one that stays 0.
 */
#include "analysis/signal/sinc_filter.h"

#include <cmath>
#include <numbers>

#include "analysis/signal/sample_scale.h"

namespace velmora {
namespace {

// With 128 steps between entries this makes 32768 per sample, the same unit as kOneSampleTime.
constexpr int kEntriesPerSample = 256;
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

}  // namespace

FilterWing::FilterWing(const SincFilter& filter, bool interpolate)
    : entries_(filter.length / 2 * kEntriesPerSample + 1), interpolate_(interpolate) {
  const double cutoff = filter.unityGainScale / 16384.0;
  const double windowPeak = besselI0(kKaiserBeta);
  for (int i = 0; i < size(); ++i) {
    const double angle = std::numbers::pi * cutoff * i / kEntriesPerSample;
    const double sinc = i == 0 ? 1.0 : std::sin(angle) / angle;
    // Runs from 0 to exactly 1, so the root below never gets a negative argument.
    const double place = static_cast<double>(i) / (size() - 1);
    const double window = besselI0(kKaiserBeta * std::sqrt(1.0 - place * place)) / windowPeak;
    entries_[i] = roundToSample(kFullScale * sinc * window);
  }
}

}  // namespace velmora
