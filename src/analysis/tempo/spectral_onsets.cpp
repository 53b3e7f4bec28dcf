#include "analysis/tempo/spectral_onsets.h"

namespace velmora {
namespace {

// Cuts the song into quiet and active stretches in turn, and gives the start of each active one
// that is shorter than `maxBurstMs`.
std::vector<double> findBursts(const SpectrumObj& spectrum, ActivityScan scan, double maxBurstMs) {
  std::vector<double> starts;
  if (scan.threshold <= 0.0) return starts;  // Such a scan would never move on.
  for (scan.untilAbove = true;; scan.untilAbove = !scan.untilAbove) {
    const BandActivity stretch = spectrum.ScanBandActivity(scan);
    const double lengthMs = stretch.endMs.value_or(spectrum.signal()->lengthMs()) - scan.startMs;
    if (stretch.meanShare > scan.threshold && lengthMs < maxBurstMs) starts.push_back(scan.startMs);
    if (!stretch.endMs) return starts;
    scan.startMs = *stretch.endMs;
  }
}

}  // namespace

std::vector<double> findLowSpectralOnsets(const SpectrumObj& spectrum, double threshold,
                                          double floor) {
  constexpr double kBlockMs = 70.0;
  constexpr double kMaxBurstMs = 200.0;
  if (floor == 0.0) return {};

  const ActivityScan scan = {.blockMs = kBlockMs,
                             .band = kLowOnsetBand,
                             .level = floor,
                             .threshold = threshold,
                             .sliding = true};
  std::vector<double> onsets = findBursts(spectrum, scan, kMaxBurstMs);

  // A block turns active before the drum is at its loudest: take the next frame if that is louder.
  const double stepMs = spectrum.stepMs();
  const auto levelAt = [&](double ms) {
    return spectrum.BandMeanLevel(ms, stepMs, kLowOnsetBand, LevelScale::linear);
  };
  for (double& ms : onsets) {
    if (levelAt(ms + stepMs) > levelAt(ms)) ms += stepMs;
  }
  return onsets;
}

std::vector<double> findHighSpectralOnsets(const SpectrumObj& spectrum, double threshold) {
  constexpr double kBlockMs = 30.0;
  constexpr double kLoudLevel = 0.0085;
  constexpr double kMaxBurstMs = 105.0;

  const ActivityScan scan = {
      .blockMs = kBlockMs, .band = kHighOnsetBand, .level = kLoudLevel, .threshold = threshold};
  return findBursts(spectrum, scan, kMaxBurstMs);
}

}  // namespace velmora
