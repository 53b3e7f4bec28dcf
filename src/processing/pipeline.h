#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/memory_status.h"
#include "processing/pipeline_state.h"
#include "processing/queues/queue_rules.h"
#include "processing/worker/worker.h"

namespace velmora {

// Hashes, looks up, fingerprints and analyses the songs of one library in the background, and tells
// the library's listener how it goes. The listener is called on a worker's thread, often under the
// library's guard, so it must not wait for another thread.
//
// Only startWorkerThreads, waitUntilStopped and the destructor ever wait for a worker.
class Pipeline {
 public:
  // Also makes the library's listener the one that hears of the transport's fall-back.
  explicit Pipeline(Library& library, Transport& transport = serverTransport(),
                    const PipelineSettings& settings = {}, AudioSteps steps = {});
  ~Pipeline();  // stops the run and joins its threads: destroy it before the library

  // Queues what the library's songs still need and starts the workers; false during a run.
  // The caller must not hold the library's guard.
  bool startWorkerThreads(const RunOptions& options = {});

  // Cuts every wait for the network short and ends the run after the job in hand, which the flags
  // of analysis_controls.h cut short in turn.
  void stopWorkerThreads();

  bool workersRunning() const;

  // True when the run has ended within `limit`, and its last notice has been delivered.
  bool waitUntilStopped(std::chrono::milliseconds limit);

  // Queues one more song. The caller holds the library's guard.
  void putJob(Song& song);

  bool isNameLookupCandidate(const Song& song, bool ignorePending) const {
    return rules_.isNameLookupCandidate(song, ignorePending);
  }
  std::wstring getQueueStatusText() const { return state_.queues.getQueueStatusText(); }
  void setDebug(bool on) { state_.workerDebugEnabled = on; }

  // One round of the low-memory watch, for a caller that has a timer: gives up a worker when memory
  // is nearly gone and there is more than one.
  void watchMemory(const MemoryStatus& memory);

 private:
  void fillQueues(const RunOptions& options);
  std::vector<Worker*> hireWorkers();
  void startThread(Worker& worker);
  void doWorkerThread(Worker& worker) noexcept;
  void retire(Worker& worker);

  PipelineState state_;
  QueueRules rules_;

  std::mutex startMutex_;
  std::vector<std::jthread> threads_;  // under startMutex_

  mutable std::mutex workersMutex_;  // a leaf
  std::vector<std::unique_ptr<Worker>> workers_;
  bool idle_ = true;
  std::condition_variable becameIdle_;
};

}  // namespace velmora
