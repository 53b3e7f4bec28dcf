#pragma once

#include "analysis/signal/digital_filter.h"

namespace velmora {

// One second-order Butterworth section. It has no use for a transition width.
class ButterworthFilter final : public DigitalFilter {
 public:
  void HighPass(double cutoffHz, double transition) override;
  // Also moves the output 20 samples earlier, to make up for the filter's delay.
  void LowPass(double cutoffHz, double transition) override;
  void BandPass(double centreHz, double widthHz, double transition) override;
  void BandReject(double centreHz, double widthHz, double transition) override;

 private:
  struct Section {
    double a0, a1, a2;  // Feed-forward.
    double b1, b2;      // Feedback.
  };

  double HalfAngle(double hz) const;
  void Run(Section section) const;
};

}  // namespace velmora
