#pragma once

namespace velmora {

struct FrequencyBand {
  double loHz;
  double hiHz;

  // Strictly between the edges.
  constexpr bool Encloses(double hz) const { return loHz < hz && hz < hiHz; }
};

}  // namespace velmora
