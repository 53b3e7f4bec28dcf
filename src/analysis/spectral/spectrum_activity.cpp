// How much of a band of a SpectrumObj is loud.

#include <algorithm>
#include <cmath>

#include "analysis/spectral/spectrum_obj.h"

namespace velmora {
namespace {

// The float that other floats exceed exactly when they exceed `level`.
float floatNotAbove(double level) {
  // The cast may round upwards, and cells between the two values would then be missed. 0.1 becomes
  // about 0.1000000015, so the next float down, about 0.099999994, is used.
  const auto nearest = static_cast<float>(level);
  return nearest > level ? std::nextafter(nearest, -HUGE_VALF) : nearest;
}

// Cuts off rather than rounds: 0.123456 becomes 0.12345. ScanBandActivity compares this shortened
// share with its threshold.
double toFiveDecimals(double share) { return static_cast<int>(share * 100000) * 0.00001; }

}  // namespace

BandActivity SpectrumObj::ScanBandActivity(const ActivityScan& scan) const {
  if (scan.threshold == 0.0) {
    return {scan.startMs, BandShare(scan.startMs, scan.blockMs, scan.band, scan.level)};
  }
  const Bins bins = BinsOf(scan.band);
  const float level = floatNotAbove(scan.level);
  // At least one frame, or a block shorter than a step would never move the loop on.
  const int blockFrames = std::max(1, FramesLasting(scan.blockMs));

  BandActivity activity;
  double sum = 0.0;
  int blocks = 0;
  for (int frame = FrameStartingAt(scan.startMs); frame < frameCount();
       frame += scan.sliding ? 1 : blockFrames) {
    const double share = toFiveDecimals(ShareAbove(frame, blockFrames, bins, level));
    // With untilAbove the scan ends at the first share that reaches the threshold, without it at
    // the first that falls short. The ending block is left out of sum and blocks.
    if ((share >= scan.threshold) == scan.untilAbove) {
      activity.endMs = frame * stepMs_;
      break;
    }
    sum += share;
    ++blocks;
    // The block that touches the end is the last one measured, and endMs stays empty. With 100
    // frames and blocks of 30, separate blocks start at 0, 30, 60 and 90, sliding ones at 0 to 70.
    if (frame + blockFrames >= frameCount()) break;
  }

  if (blocks > 0) activity.meanShare = sum / blocks;
  if (activity.meanShare >= scan.threshold) {
    activity.bandActivitySum = sum;
    activity.bandActivityBlocks = blocks;
  }
  return activity;
}

double SpectrumObj::BandShare(double startMs, double lengthMs, FrequencyBand band,
                              double level) const {
  return ShareAbove(FrameStartingAt(startMs), FramesLasting(lengthMs), BinsOf(band),
                    floatNotAbove(level));
}

double SpectrumObj::BandShareAbove(int frame, double level, FrequencyBand band) const {
  return frame < 0 ? 0.0 : ShareAbove(frame, 1, BinsOf(band), floatNotAbove(level));
}

double SpectrumObj::ShareAbove(int firstFrame, int frames, Bins bins, float level) const {
  // A stretch that runs past the end is cut short and divided by the frames it really has, unlike
  // in BandMeanLevel.
  frames = std::min(frames, frameCount() - firstFrame);
  if (frames <= 0 || bins.count == 0) return 0.0;
  int above = 0;
  for (int frame = firstFrame; frame < firstFrame + frames; ++frame) {
    for (const float cell : Cells(frame, bins)) above += cell > level ? 1 : 0;
  }
  return above / (static_cast<double>(frames) * bins.count);
}

}  // namespace velmora
