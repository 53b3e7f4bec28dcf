/*
 * Runs samples through an elliptic cascade that is designed afresh for each run. The supported
 * kinds work out the edges, store them in spec_ and end in Run, which can also be called alone on
 * edges given to SetParameters. Each section takes the output of the one before, and the gain is
 * applied once at the end.
 */
#include "analysis/signal/elliptical_filter.h"

#include <vector>

#include "core/error.h"

namespace velmora {
namespace {

// The pass band ripples upwards from its edge, so the output is held back a little.
constexpr double kRippleHeadroom = 0.93;

// A section at work, in direct form I.
class RunningSection {
 public:
  explicit RunningSection(const EllipticSection& s) : z1_(s.z1), p1_(s.p1), z2_(s.z2), p2_(s.p2) {}

  double Step(double x) {
    // The feedback coefficients have the signs of the denominator, hence the subtraction. The
    // delays move on only after y is worked out from their old values.
    const double y = x + z1_ * x1_ + z2_ * x2_ - p1_ * y1_ - p2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double z1_, p1_, z2_, p2_;
  double x1_ = 0.0, y1_ = 0.0, x2_ = 0.0, y2_ = 0.0;
};

}  // namespace

void EllipticalFilter::SetParameters(const EllipticSpec& spec, float gain) {
  spec_ = spec;
  gain_ = gain;
}

void EllipticalFilter::HighPass(double cutoffHz, double transition) {
  // A stop edge below the pass edge is what asks for a high-pass: 1000 Hz with a transition of 0.2
  // stops at 800 Hz. The 0.0 means no upper stop edge.
  RunWithEdges(cutoffHz, (1 - transition) * cutoffHz, 0.0);
}

void EllipticalFilter::LowPass(double cutoffHz, double transition) {
  RunWithEdges(cutoffHz, (1 + transition) * cutoffHz, 0.0);
}

void EllipticalFilter::BandPass(double centreHz, double widthHz, double transition) {
  const double upperHz = centreHz + widthHz / 2;
  // The transition is a share of the upper edge: a band from 400 to 600 Hz with 0.1 stops at 660
  // Hz.
  RunWithEdges(centreHz - widthHz / 2, upperHz, (1 + transition) * upperHz);
}

void EllipticalFilter::BandReject(double /*centreHz*/, double /*widthHz*/, double /*transition*/) {
  throw KestravError("BandReject not implmented yet by EllipticalFilter");
}

void EllipticalFilter::Run() const {
  const auto design = designEllipticFilter(static_cast<float>(binding_.sampleRate), spec_);
  const double gain = static_cast<double>(design.gain) * gain_ * kRippleHeadroom;
  std::vector<RunningSection> cascade(design.sections.begin(), design.sections.end());
  Filter([&](double x) {
    for (RunningSection& section : cascade) x = section.Step(x);
    return x * gain;
  });
}

void EllipticalFilter::RunWithEdges(double passEdgeHz, double stopEdgeHz, double upperStopHz) {
  spec_.passEdgeHz = static_cast<float>(passEdgeHz);
  spec_.stopEdgeHz = static_cast<float>(stopEdgeHz);
  spec_.upperStopHz = static_cast<float>(upperStopHz);
  Run();
}

}  // namespace velmora
