/*
 * One counter shared by all threads spaces the pauses: at a throttle of 3, three calls return 0
 * and the fourth returns 1.
 */
#include "analysis/analysis_controls.h"

namespace velmora {

int nextTransformPauseMs() {
  static std::atomic<int> fftCallCounter{0};

  const int transformsBetweenPauses = fftThrottleCount;
  if (transformsBetweenPauses == 0 || analysisStopRequested) return 0;
  if (++fftCallCounter <= transformsBetweenPauses) return 0;
  fftCallCounter = 0;
  return 1;
}

}  // namespace velmora
