#pragma once

#include <cstdint>
#include <vector>

#include "analysis/signal/sinc_filter.h"

namespace velmora {

// Positions in a resampler's input are fixed-point numbers with this many fraction bits.
inline constexpr int kSampleTimeBits = 15;
inline constexpr std::uint32_t kOneSampleTime = 1U << kSampleTimeBits;

// Band-limited interpolation in fixed point (J. O. Smith's method), for a conversion by a constant
// factor. The taps of every phase that the conversion can reach are laid out in advance, so that a
// sample is one inner product, unless there are too many of them.
class SincInterpolator {
 public:
  struct Settings {
    SincFilter filter;
    bool interpolateTable;   // Between the filter's entries.
    double factor;           // Below 1 the filter is stretched, so that nothing aliases.
    std::uint32_t timeStep;  // Every position asked for is a multiple of it, plus whole samples.
    double gain;
  };

  explicit SincInterpolator(const Settings& settings);

  // The signal's value at `time`. Reads up to length / 2 / min(factor, 1) + 4 samples on each side.
  std::int16_t ValueAt(const std::int16_t* input, std::uint32_t time);

 private:
  void LayOutTaps(std::uint32_t phase, std::int16_t* taps) const;

  FilterWing wing_;
  int stride_;  // From tap to tap, as a position in the wing.
  int wingTaps_;
  int unusedPhaseBits_;
  int outputScale_;
  bool tabled_;
  std::vector<std::int16_t> taps_;  // A row for each phase; when not tabled, one for the latest.
};

}  // namespace velmora
