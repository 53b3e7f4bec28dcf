#pragma once

#include <span>

#include "analysis/spectral/real_fft.h"

namespace velmora {

// The transform behind every spectrogram, and so the place where an analysis gives way to the
// player and gives up at a quick shutdown.
class FftBlock {
 public:
  explicit FftBlock(int size) : fft_(size) {}

  std::span<double> input() { return fft_.input(); }
  // Yields the processor, or pauses when the throttle is due, and transforms. Throws QuickShutdown.
  const RealFft::Spectrum& Transform(std::size_t bins);

 private:
  RealFft fft_;
};

}  // namespace velmora
