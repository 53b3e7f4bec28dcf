/*
 * Designs an elliptic filter as a cascade of second-order sections. preWarp carries the wanted
 * edges over to an analog low-pass, whose selectivity, together with the ripple and attenuation,
 * sets the order. designEllipticFilter then walks through the roots of that low-pass, and addRoot
 * places them in the z-plane, gathering zeros and poles in two lists. pairUp joins the lists by
 * index and works out the gain that brings the pass edge to 1.
 */
#include "analysis/signal/elliptic_design.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "analysis/signal/elliptic_functions.h"
#include "core/error.h"

namespace velmora {
namespace {

using Root = std::complex<double>;

// Pi to the 15 digits that the designs in stored analyses were made with.
constexpr double kDesignPi = 3.14159265358979;
constexpr double kDesignTwoPi = 6.28318530717958;

enum class EllipticKind { lowPass, highPass, bandPass };

// The analog low-pass that the bilinear transform turns into the wanted filter.
struct Prototype {
  EllipticKind kind;
  double passEdge;
  double stopEdge;
  double centre = 0.0;  // Of a band-pass: the cosine of its centre angle.

  double selectivity() const { return passEdge / stopEdge; }
};

// 1 + c1/z + c2/z^2: a real root, or a complex one with its conjugate.
struct RootFactor {
  double c1, c2;

  Root At(Root inverseZ) const { return 1.0 + c1 * inverseZ + c2 * inverseZ * inverseZ; }
};

[[noreturn]] void throwUnrealisable() { throw KestravError("Elliptic filter cannot be designed"); }

double complementOf(double modulus) { return std::sqrt(1 - modulus * modulus); }

double angleOf(double hz, double rate) { return kDesignTwoPi * hz / rate; }

Prototype preWarp(double rate, const EllipticSpec& spec) {
  const double w1 = angleOf(spec.passEdgeHz, rate);
  const double w2 = angleOf(spec.stopEdgeHz, rate);
  const double w3 = angleOf(spec.upperStopHz, rate);
  if (!(std::min(w1, w2) > 0 && std::max({w1, w2, w3}) < kDesignPi)) throwUnrealisable();
  if (w3 <= 0) {
    if (w1 < w2) return {EllipticKind::lowPass, std::tan(w1 / 2), std::tan(w2 / 2)};
    // A high-pass is designed as a low-pass mirrored about a quarter of the rate; addRoot mirrors
    // it back by negating z.
    return {EllipticKind::highPass, std::tan((kDesignPi - w1) / 2), std::tan((kDesignPi - w2) / 2)};
  }
  // With this centre both band edges warp to the same analog frequency, so one pass edge serves
  // for the two.
  const double centre = std::cos((w1 + w2) / 2) / std::cos((w1 - w2) / 2);
  const auto warped = [centre](double w) { return std::abs((centre - std::cos(w)) / std::sin(w)); };
  const double transition = w3 >= w2 ? w3 - w2 : w1 - w3;
  // The transition is laid on both sides of the band and the nearer stop edge taken, so the more
  // demanding side decides. A band from 400 to 800 Hz with an upper stop at 900 Hz also gets a
  // stop at 300 Hz.
  const double stopEdge = std::min(warped(w1 - transition), warped(w2 + transition));
  return {EllipticKind::bandPass, warped(w1), stopEdge, centre};
}

// i * passEdge * sn(u - iv), by the addition theorem.
Root analogRoot(const Prototype& prototype, double u, double v) {
  const double k = prototype.selectivity();
  const double kComplement = complementOf(k);
  const auto [s, c, d] = jacobiFunctions(u, kComplement * kComplement);
  const auto [s1, c1, d1] = jacobiFunctions(v, k * k);
  double denominator = 1 - d * d * s1 * s1;
  // At u = 0 and v = -K' the denominator comes down to 0 or close to it; the tiny value keeps the
  // quotient finite.
  if (denominator == 0.0) denominator = 1e-30;
  return prototype.passEdge * Root(s1 * c1 * c * d, d1 * s) / denominator;
}

// Carries the analog root for (u, v) to the z-plane.
void addRoot(const Prototype& prototype, double u, double v, std::vector<RootFactor>& factors) {
  const auto isComplex = [](Root z) { return std::abs(z.imag()) > 1e-9; };
  const auto add = [&](Root z) {
    factors.push_back(isComplex(z)
                          ? RootFactor{-2 * z.real(), z.real() * z.real() + z.imag() * z.imag()}
                          : RootFactor{-z.real(), 0.0});
  };

  const Root s = analogRoot(prototype, u, v);
  if (s == 1.0) throw KestravError("complex division by zero");
  if (prototype.kind != EllipticKind::bandPass) {
    const Root z = (1.0 + s) / (1.0 - s);
    add(prototype.kind == EllipticKind::highPass ? -z : z);
    return;
  }
  // The band-pass mapping is quadratic in z, so one analog root yields two.
  const Root q = std::sqrt(prototype.centre * prototype.centre + s * s - 1.0);
  const Root first = (-prototype.centre - q) / (s - 1.0);
  add(first);
  // A real analog root can give a conjugate pair, which the first factor already covers; adding
  // the second would count it twice.
  const bool secondIsConjugate = isComplex(first) && u == 0.0;
  if (!secondIsConjugate) add((-prototype.centre + q) / (s - 1.0));
}

EllipticDesign pairUp(std::vector<RootFactor> zeros, std::vector<RootFactor> poles,
                      double unityAngle) {
  // An odd band-pass has two real zeros where it has one pair of poles.
  const std::size_t sections = std::max(zeros.size(), poles.size());
  // A band-pass can need twice as many sections as the order check allows for, hence this second
  // check.
  if (sections > kMaxEllipticSections) throwUnrealisable();
  // Added factors have zero coefficients and so equal 1, which leaves the response as it is.
  zeros.resize(sections);
  poles.resize(sections);

  EllipticDesign design;
  const Root inverseZ = std::polar(1.0, -unityAngle);
  Root response = 1.0;
  for (std::size_t i = 0; i < sections; ++i) {
    response *= zeros[i].At(inverseZ) / poles[i].At(inverseZ);
    design.sections.push_back({static_cast<float>(zeros[i].c1), static_cast<float>(poles[i].c1),
                               static_cast<float>(zeros[i].c2), static_cast<float>(poles[i].c2)});
  }
  design.gain = static_cast<float>(1 / std::abs(response));
  return design;
}

}  // namespace

EllipticDesign designEllipticFilter(float rate, const EllipticSpec& spec) {
  const Prototype prototype = preWarp(rate, spec);
  const double ripple = std::sqrt(std::pow(10.0, 0.1 * spec.rippleDb) - 1);
  const double attenuation = std::pow(10.0, 0.05 * spec.attenuationDb);
  const double discrimination = ripple / std::sqrt(attenuation * attenuation - 1);

  // The quarter periods K and K' of the selectivity, and K1 and K1' of the discrimination.
  const double k = completeEllipticIntegral(prototype.selectivity());
  const double kPrime = completeEllipticIntegral(complementOf(prototype.selectivity()));
  const double k1 = completeEllipticIntegral(discrimination);
  const double k1Prime = completeEllipticIntegral(complementOf(discrimination));

  const double leastOrder = (k * k1Prime) / (kPrime * k1);
  // Written so that NaN fails too. Equal pass and stop edges make k infinite and also end here.
  if (!(leastOrder >= 0 && leastOrder < 2 * kMaxEllipticSections)) throwUnrealisable();
  // Goes past the least order: 4.2 gives 5, and so does 4.0.
  const int order = static_cast<int>(leastOrder) + 1;
  // The negative offset puts the poles in the left half-plane, which the transform maps inside the
  // unit circle, as a stable filter needs.
  const double poleOffset =
      -(kPrime / k1Prime) * std::log((1 + std::sqrt(ripple * ripple + 1)) / ripple);

  std::vector<RootFactor> zeros;
  std::vector<RootFactor> poles;
  for (int j = 1; j <= (order + 1) / 2; ++j) {
    // An odd order ends with a real root at u = 0: order 5 gives 0.8k, 0.4k and 0.
    const double u = 2 * j > order ? 0.0 : k - (2 * j - 1) * k / order;
    addRoot(prototype, u, -kPrime, zeros);
    addRoot(prototype, u, poleOffset, poles);
  }
  return pairUp(std::move(zeros), std::move(poles), angleOf(spec.passEdgeHz, rate));
}

}  // namespace velmora
