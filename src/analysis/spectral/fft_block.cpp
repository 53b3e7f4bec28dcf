/*
 * Checks for a quick shutdown, then sleeps for the throttle's pause, before it runs each
 * transform.
 */
#include "analysis/spectral/fft_block.h"

#include "analysis/analysis_controls.h"
#include "platform/clock.h"

namespace velmora {

const RealFft::Spectrum& FftBlock::Transform(std::size_t bins) {
  throwIfQuickShutdown();
  sleepFor(std::chrono::milliseconds(nextTransformPauseMs()));
  return fft_.Transform(bins);
}

}  // namespace velmora
