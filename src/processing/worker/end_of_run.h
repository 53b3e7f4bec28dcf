#pragma once

#include "processing/pipeline_state.h"

namespace velmora {

// What the last worker of a run does: notes whether work is left, renews the statistics, saves the
// library, closes the connection and empties the queues. The caller holds pipelineLock.
void endRun(PipelineState& state);

}  // namespace velmora
