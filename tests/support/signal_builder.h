#pragma once

#include <cstdint>
#include <vector>

#include "analysis/signal/signal_obj.h"

// Samples for tests of the analysis, the same on every system.

namespace velmora {

using Samples = std::vector<std::int16_t>;

// Starts at phase 0.
Samples sineSamples(double hz, double amplitude, int count, int rate);
// White and uniform.
Samples noiseSamples(int amplitude, int count, std::uint32_t seed = 1);
// Added sample by sample; as long as the first.
Samples mixedSamples(const std::vector<Samples>& parts);
// One after the other.
Samples joinedSamples(const std::vector<Samples>& parts);

SignalObj monoSignal(Samples samples, int rate);
SignalObj stereoSignal(const Samples& left, const Samples& right, int rate);
Samples samplesOf(const SignalObj& signal);

}  // namespace velmora
