#pragma once

#include <chrono>

#include "platform/thread_priority.h"

namespace velmora {

class SongFilter;

// How a pipeline works. The plug-in uses these values as they stand.
struct PipelineSettings {
  int workerCount = 1;
  ThreadPriority workerPriority = ThreadPriority::lowest;

  bool nameLookupsEnabled = true;
  bool artistLookupsEnabled = true;
  bool genreLookupsEnabled = false;
  bool fpLookupsEnabled = false;  // look processed songs up again, for their recording ids
  bool recheckProcessedSongs = true;

  bool analysisFirst = false;
  bool analysisJobsEnabled = true;
  bool tagDataEnabled = true;  // take the results that a song file's tags carry

  bool statusLogEnabled = false;
  bool memoryWatch = true;

  // Between two saves of a run.
  std::chrono::milliseconds checkpointInterval = std::chrono::minutes(30);
};

// What one run does.
struct RunOptions {
  bool ownThread = true;                // otherwise the run happens inside startWorkerThreads
  bool lookupsOnly = false;             // ask the server, but decode nothing
  bool storeInFiles = false;            // write what a name lookup finds into the song's tags
  bool shaBatches = false;              // hash every song first and look them all up at once
  const SongFilter* exclude = nullptr;  // the songs that it matches are left alone
};

}  // namespace velmora
