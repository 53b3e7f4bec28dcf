#include "analysis/spectral/fft_block.h"

#include "analysis/analysis_controls.h"
#include "platform/clock.h"

namespace velmora {

const RealFft::Spectrum& FftBlock::Transform() {
  throwIfQuickShutdown();
  sleepFor(std::chrono::milliseconds(nextTransformPauseMs()));
  return fft_.Transform();
}

}  // namespace velmora
