#pragma once

#include "library/library.h"
#include "mix/runs/mix_request.h"

namespace velmora {

// Walks from seed to seed, through the songs nearest to evenly spaced points on the way. It starts
// on the first seed and ends on the last: the artist gap gives way to a seed.
Songs makeTransitionMix(const Library& library, SongSpan seeds, const MixRules& rules);

}  // namespace velmora
