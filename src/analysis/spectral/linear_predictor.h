#pragma once

#include <span>
#include <vector>

#include "analysis/spectral/real_fft.h"

namespace velmora {

// Fits an all-pole model to frames of one length by the autocorrelation method.
class LinearPredictor {
 public:
  LinearPredictor(int frameSize, int order);

  // The weights of the 1st to the order-th sample before the one predicted; all 0 for a silent
  // frame. They stay until the next call.
  std::span<const float> Predict(std::span<const double> frame);

 private:
  void Autocorrelate(std::span<const double> frame);
  void SolveLevinsonDurbin();

  RealFft fft_;
  std::vector<double> lagsDescending_;  // From lag `order` down to lag 0.
  std::vector<double> weights_;
  std::vector<float> coefficients_;
};

}  // namespace velmora
