#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// The unscaled forward Fourier transform of real doubles, with SSE2.
class RealFft {
 public:
  // Bins 0 to size / 2.
  struct Spectrum {
    std::vector<double> re;
    std::vector<double> im;
  };

  // Throws KestravError unless the size is a power of two from 4 on.
  explicit RealFft(int size);

  // The next transform's samples go here. It overwrites them.
  std::span<double> input() { return data_; }
  // The result stays until the next call. Only its first `bins` bins need be right.
  const Spectrum& Transform(std::size_t bins = SIZE_MAX);

 private:
  void TransformLanes();
  void JoinLanes(int rounds);

  int points_;  // Of the complex transform in each lane: a quarter of the size.
  std::vector<double> data_;
  std::vector<double> passTwiddles_;
  std::vector<double> joinTwiddles_;
  std::vector<int> bitReversed_;
  Spectrum spectrum_;
};

}  // namespace velmora
