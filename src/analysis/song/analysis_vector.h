#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/signal/signal_obj.h"

namespace velmora {

class SongObj;

// What a song sounds like: 35 measures, each mapped from a fixed range onto -32767..32767.
using AnalysisVector = std::array<std::int16_t, 35>;

// How much of a song to decode for its analysis.
inline constexpr int kAnalysisMaxMs = 600000;

// Prepares and analyses a freshly decoded song, mono or stereo at any rate. None when
// `analysisStopRequested` cut the work short. Throws KestravError for a silent or corrupt signal,
// and QuickShutdown.
std::optional<AnalysisVector> computeAnalysis(SignalObj decoded);

// The values of a song that has been analysed.
AnalysisVector analysisVectorOf(const SongObj& song);

// The value at `index`, which must exist, back in the unit it was measured in.
double measuredValue(const AnalysisVector& values, std::size_t index);

}  // namespace velmora
