#pragma once

#include <span>

#include "analysis/rhythm/bar_onsets.h"

namespace velmora {

// How repetitive a song is whose `barCount` bars fall into groups of the given sizes. A few large
// groups score high; bars in no group, or in a group of under `minGroupSize`, lower the score.
double scoreBarGroups(std::span<const double> groupSizes, int barCount, int minGroupSize);

// The size from which a group counts as frequent; looser groups must be larger.
int frequentGroupSize(int barCount, double rhythmTolerance);

// What `RhythmObj::Score` gives for these bars under the loose tolerance, without building their
// patterns.
double repetitionScore(std::span<const BarOnsets> bars);

}  // namespace velmora
