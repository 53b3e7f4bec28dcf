/*
 * Evaluates the complete elliptic integral by a fitted formula and the Jacobi functions by
 * recursion. jacobiFunctions deals with a modulus of 1 or more itself and leaves smaller ones to
 * byLandenDescent.
 */
#include "analysis/signal/elliptic_functions.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

// Highest power first.
double quarticAt(const std::array<double, 5>& coefficients, double x) {
  double value = 0.0;
  for (const double coefficient : coefficients) value = value * x + coefficient;
  return value;
}

// The descending Landen transformation (Abramowitz and Stegun 16.12): each round of the
// arithmetic-geometric mean shrinks the modulus, until the functions are circular.
JacobiFunctions byLandenDescent(double u, double complement, int roundsLeft) {
  constexpr double kConverged = 1e-9;
  // The modulus of the next round. A complement of 0.6, which is modulus 0.8, gives k = 0.25 and a
  // next complement of about 0.968.
  const double k = (1 - complement) / (1 + complement);
  const double v = u / (1 + k);
  const JacobiFunctions inner =
      roundsLeft == 1 || std::abs(1 - complement) <= kConverged
          ? JacobiFunctions{std::sin(v), std::cos(v), 1.0}
          : byLandenDescent(v, 2 * std::sqrt(complement) / (1 + complement), roundsLeft - 1);
  const double kSn2 = k * inner.sn * inner.sn;
  return {(1 + k) * inner.sn / (1 + kSn2), inner.cn * inner.dn / (1 + kSn2),
          (1 - kSn2) / (1 + kSn2)};
}

}  // namespace

// Abramowitz and Stegun 17.3.34. A more exact value would move the designed coefficients.
double completeEllipticIntegral(double modulus) {
  constexpr std::array kA{0.01451196212, 0.03742563713, 0.03590092383, 0.09666344259,
                          1.38629436112};
  constexpr std::array kB{0.00441787012, 0.03328355346, 0.06880248576, 0.12498593597, 0.5};
  // At modulus 0 the logarithm drops out and about pi/2 remains; at modulus 1 it makes the result
  // infinite.
  const double m1 = 1 - modulus * modulus;
  return quarticAt(kA, m1) - std::log(m1) * quarticAt(kB, m1);
}

JacobiFunctions jacobiFunctions(double u, double complementaryParameter) {
  constexpr int kMaxRounds = 12;
  // The descent would stay at modulus 1 round after round, so the hyperbolic limits are used.
  if (complementaryParameter == 0.0) return {std::tanh(u), 1 / std::cosh(u), 1 / std::cosh(u)};
  // A modulus above 1 is carried to its reciprocal, where cn and dn change places. For -3 the
  // parameter is 4, the modulus 2, and the inner call gets 0.75.
  if (complementaryParameter < 0.0) {
    const double parameter = 1 - complementaryParameter;
    const double modulus = std::sqrt(parameter);
    const auto reciprocal = jacobiFunctions(u * modulus, -complementaryParameter / parameter);
    return {reciprocal.sn / modulus, reciprocal.dn, reciprocal.cn};
  }
  return byLandenDescent(u, std::sqrt(complementaryParameter), kMaxRounds);
}

}  // namespace velmora
