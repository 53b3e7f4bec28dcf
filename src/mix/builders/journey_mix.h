#pragma once

#include "library/library.h"
#include "mix/runs/mix_request.h"

namespace velmora {

// Passes through the seeds in order, each amid songs that sound like it. It starts on the first and
// ends on the last. With fewer than two seeds it is a plain mix.
Songs makeJourneyMix(const Library& library, SongSpan seeds, const MixRequest& request);

}  // namespace velmora
