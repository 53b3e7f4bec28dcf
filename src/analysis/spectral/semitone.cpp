#include "analysis/spectral/semitone.h"

#include <cmath>

namespace velmora {

int freqToSemitone(double hz) {
  constexpr double kPerLowestA = 1 / 27.5;
  constexpr double kSemitonesPerLn = 17.31234049067;
  if (!(hz > 0.0)) return 0;
  return static_cast<int>(std::lround(std::log(hz * kPerLowestA) * kSemitonesPerLn));
}

}  // namespace velmora
