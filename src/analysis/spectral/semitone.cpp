#include "analysis/spectral/semitone.h"

#include <cmath>

namespace velmora {

int freqToSemitone(double hz) {
  constexpr double kPerLowestA = 1 / 27.5;
  constexpr double kSemitonesPerLn = 17.31234049067;
  if (!(hz > 0.0)) return 0;
  // Rounded as floor(x + 0.5), which for x just below one half is 1, where std::lround gives 0.
  const double semitones = std::log(hz * kPerLowestA) * kSemitonesPerLn;
  return static_cast<int>(semitones > 0.0 ? std::floor(semitones + 0.5)
                                          : std::ceil(semitones - 0.5));
}

}  // namespace velmora
