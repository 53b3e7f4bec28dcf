#pragma once

#include "analysis/signal/signal_obj.h"
#include "analysis/structure/segments.h"

namespace velmora {

struct RepeatResults {
  double repeatCoverage = 0.0;  // The percentage of the song that lies in repeated stretches.
  int repeatOccurrences = 0;    // Those stretches, each with its first occurrence.
  SegmentList<ChangeSegment> segments;
};

// Finds stretches of one to eight bars that are played again at once with nearly the same spectrum.
RepeatResults findRepeats(const SignalObj& song, double bpm);

}  // namespace velmora
