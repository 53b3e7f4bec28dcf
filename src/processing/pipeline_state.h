#pragma once

#include <atomic>
#include <string_view>

#include "library/library.h"
#include "processing/jobs/audio_steps.h"
#include "processing/jobs/running_average.h"
#include "processing/jobs/stopwatch.h"
#include "processing/lookups/lookup_client.h"
#include "processing/pipeline_settings.h"
#include "processing/queues/job_queues.h"
#include "processing/transport/transport.h"

namespace velmora {

// What the workers of one pipeline, their dispatcher and their jobs share.
struct PipelineState {
  Library& library;
  Transport& transport;
  const PipelineSettings settings;
  const AudioSteps steps;

  JobQueues queues{library};
  BatchLimits batchLimits;
  std::atomic<bool> workerDebugEnabled = false;

  // The rest is under pipelineLock.
  RunOptions options;
  RunningAverages averages;
  Stopwatch sinceCheckpoint;
  int fpJobsInARow = 0;
  int jobsSinceRecycle = 0;

  // A line for the log, or for standard output, while workerDebugEnabled is set.
  void debugLog(std::wstring_view text) const;
  void debugPrint(std::string_view text) const;
};

}  // namespace velmora
