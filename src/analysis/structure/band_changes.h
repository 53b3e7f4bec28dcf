#pragma once

#include <vector>

#include "analysis/signal/signal_obj.h"

namespace velmora {

// A moment after which one narrow band stays clearly louder or softer than it was before.
struct BandChange {
  double timeMs = 0.0;
  int band = 0;       // One of 400 logarithmic steps from 50 Hz to 10 kHz.
  double diff = 0.0;  // In dB, positive both ways.
};

struct BandChanges {
  std::vector<BandChange> changes;  // Band after band.
  int scannedBands = 0;             // Bands that start within a bin of the one below are left out.
};

// Compares the 12 s before each moment with the 12 s after it, band by band.
BandChanges findBandChanges(const SignalObj& song);

}  // namespace velmora
