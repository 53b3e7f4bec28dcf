#pragma once

#include <optional>
#include <span>

#include "analysis/envelope/wave_peak_obj.h"
#include "analysis/tempo/bar_grid.h"

namespace velmora {

// The tempo at which the commonest distance between neighbouring events is a bar, moved by octaves
// into the range of tempos. None when no two events lie within the slowest bar of each other.
std::optional<double> tempoOfIntervals(std::span<const WaveEvent> events);

// That tempo for a detector's events, with the bars starting on the strongest of the first ones.
std::optional<BarGrid> barGridOfIntervals(const WavePeakObj& peaks);

// One tempo from three estimates that may be octaves apart: the median, each having been folded
// into 57..123 beats per minute. The estimates are positive.
double reconcileTempos(double first, double second, double third);

}  // namespace velmora
