#pragma once

namespace velmora {

// The complete elliptic integral of the first kind for a modulus below 1, to within 2e-8.
double completeEllipticIntegral(double modulus);

struct JacobiFunctions {
  double sn, cn, dn;
};

// For the complementary parameter 1 - modulus^2.
JacobiFunctions jacobiFunctions(double u, double complementaryParameter);

}  // namespace velmora
