#pragma once

#include <vector>

#include "analysis/spectral/frame_analysis_obj.h"

namespace velmora {

// The first `count` right-singular vectors, one after the other, of the last whole window of
// windowFrames frames. A window has at least as many frames as a frame has values.
std::vector<double> svdWindowFeatures(const FrameAnalysisObj& bands, int windowFrames, int count);

}  // namespace velmora
