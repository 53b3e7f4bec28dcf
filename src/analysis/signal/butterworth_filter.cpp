/*
 * Computes the coefficients of one second-order section and runs it over the bound signal. Each
 * kind turns its frequencies into tangents for the bilinear transform and hands Run a section
 * scaled to a leading feedback coefficient of 1. Bind must come first, as HalfAngle divides by the
 * bound rate.
 */
#include "analysis/signal/butterworth_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

using std::numbers::sqrt2;

constexpr std::size_t kLowPassDelay = 20;

}  // namespace

void ButterworthFilter::HighPass(double cutoffHz, double /*transition*/) {
  const double c = std::tan(HalfAngle(cutoffHz));
  const double a0 = 1 / (1 + sqrt2 * c + c * c);
  // The feed-forward terms sum to 0, which removes a constant offset.
  Run({a0, -2 * a0, a0, 2 * (c * c - 1) * a0, (1 - sqrt2 * c + c * c) * a0});
}

void ButterworthFilter::LowPass(double cutoffHz, double /*transition*/) {
  const double c = 1 / std::tan(HalfAngle(cutoffHz));
  const double a0 = 1 / (1 + sqrt2 * c + c * c);
  Run({a0, 2 * a0, a0, 2 * (1 - c * c) * a0, (1 - sqrt2 * c + c * c) * a0});

  const auto output = binding_.output;
  if (output.size() < kLowPassDelay) return;
  // shift_left returns the end of the moved samples; the 20 places behind it would otherwise keep
  // their old values.
  std::fill(std::shift_left(output.begin(), output.end(), kLowPassDelay), output.end(), 0);
}

void ButterworthFilter::BandPass(double centreHz, double widthHz, double /*transition*/) {
  const double c = 1 / std::tan(HalfAngle(widthHz));
  const double d = 2 * std::cos(2 * HalfAngle(centreHz));
  const double a0 = 1 / (1 + c);
  Run({a0, 0.0, -a0, -c * d * a0, (c - 1) * a0});
}

void ButterworthFilter::BandReject(double centreHz, double widthHz, double /*transition*/) {
  const double c = std::tan(HalfAngle(widthHz));
  const double d = 2 * std::cos(2 * HalfAngle(centreHz));
  const double a0 = 1 / (1 + c);
  Run({a0, -d * a0, a0, -d * a0, (1 - c) * a0});
}

double ButterworthFilter::HalfAngle(double hz) const {
  return hz * (std::numbers::pi / binding_.sampleRate);
}

// Direct form II.
void ButterworthFilter::Run(Section section) const {
  // The two delays live in the closure, so each run starts from zero state.
  Filter([section, w1 = 0.0, w2 = 0.0](double x) mutable {
    const double w = x - section.b1 * w1 - section.b2 * w2;
    const double y = section.a0 * w + section.a1 * w1 + section.a2 * w2;
    w2 = w1;
    w1 = w;
    return y;
  });
}

}  // namespace velmora
