#pragma once

#include "analysis/signal/digital_filter.h"
#include "analysis/signal/elliptic_design.h"

namespace velmora {

// A cascade of second-order sections of elliptic design, by default with 1 dB of ripple and 60 dB
// of attenuation. Each kind sets the edges and keeps the other parameters.
class EllipticalFilter final : public DigitalFilter {
 public:
  EllipticalFilter() = default;
  EllipticalFilter(const EllipticSpec& spec, float gain) { SetParameters(spec, gain); }

  void SetParameters(const EllipticSpec& spec, float gain);

  void HighPass(double cutoffHz, double transition) override;
  void LowPass(double cutoffHz, double transition) override;
  void BandPass(double centreHz, double widthHz, double transition) override;
  // Not supported: throws KestravError.
  void BandReject(double centreHz, double widthHz, double transition) override;

  // Designs and filters with the parameters as they stand.
  void Run() const;

 private:
  void RunWithEdges(double passEdgeHz, double stopEdgeHz, double upperStopHz);

  EllipticSpec spec_;
  float gain_ = 1.0F;
};

}  // namespace velmora
