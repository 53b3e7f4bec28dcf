#pragma once

#include <vector>

namespace velmora {

// With no upper stop edge this asks for a low-pass when the pass edge lies below the stop edge, and
// else for a high-pass. With one it asks for a band-pass from passEdgeHz to stopEdgeHz.
struct EllipticSpec {
  float passEdgeHz = 0.0F;
  float stopEdgeHz = 0.0F;
  float upperStopHz = 0.0F;
  float rippleDb = 1.0F;
  float attenuationDb = 60.0F;
};

// (1 + z1/z + z2/z^2) / (1 + p1/z + p2/z^2)
struct EllipticSection {
  float z1, p1, z2, p2;
};

struct EllipticDesign {
  std::vector<EllipticSection> sections;
  float gain = 1.0F;  // Brings the cascade to 1 at the pass edge.
};

inline constexpr int kMaxEllipticSections = 10;

// The elliptic (Cauer) filter of the lowest order that exceeds the demands. Throws KestravError
// when no filter of at most kMaxEllipticSections does.
EllipticDesign designEllipticFilter(float rate, const EllipticSpec& spec);

}  // namespace velmora
