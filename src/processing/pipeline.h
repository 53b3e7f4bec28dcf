#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "processing/transport/transport.h"

namespace velmora {

class Library;
class Song;
class SongFilter;

struct RunOptions {
  bool ownThread = true;      // otherwise the run happens inside startWorkerThreads
  bool lookupsOnly = false;   // ask the server, but decode nothing
  bool storeInFiles = false;  // write what a name lookup finds into the song's tags
  bool shaBatches = false;    // hash every song first and look them all up at once
  const SongFilter* exclude = nullptr;
};

// Hashes, looks up, fingerprints and analyses the songs of one library in the background.
class Pipeline {
 public:
  // Also makes the library's listener the one that hears of the transport's fall-back.
  explicit Pipeline(Library& library, Transport& transport = serverTransport());
  ~Pipeline();  // stops the run and joins its threads: destroy it before the library

  // Queues what the library's songs still need and starts the workers; false during a run.
  // The caller must not hold the library's guard.
  bool startWorkerThreads(const RunOptions& options = {});

  // Cuts every wait for the network short and ends the run after the job in hand. Never waits.
  void stopWorkerThreads();

  bool workersRunning() const;

  // Queues one more song. The caller holds the library's guard. Never waits for the workers.
  void putJob(Song& song);

  bool isNameLookupCandidate(const Song& song, bool ignorePending) const;
  std::wstring getQueueStatusText() const;
  void setDebug(bool on);
};

}  // namespace velmora
