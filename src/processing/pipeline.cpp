/*
 * Carries out a library's processing one run at a time. A start fills the queues under
 * pipelineLock, creates the workers and sends each through doWorkerThread, on a thread of its own
 * or on the caller's. A worker that comes back from go() retires, and the last one left ends the
 * run, sends the final notice and marks the pipeline idle. Where the locks nest, they are taken in
 * the order startMutex_, pipelineLock, workersMutex_.
 */
#include "processing/pipeline.h"

#include <cstdint>
#include <utility>

#include "core/lock.h"
#include "core/log.h"
#include "core/trap.h"
#include "processing/worker/end_of_run.h"

namespace velmora {
namespace {

constexpr std::uint64_t kMegabytesToAnalyse = 250;
constexpr std::uint64_t kMegabytesToGoOn = 20;

// Each amount is rounded down before the two are added: 12.9 MB of memory and 7.9 MB of page file
// count as 19, which is below kMegabytesToGoOn.
std::uint64_t wholeMegabytes(std::uint64_t physical, std::uint64_t pageFile) {
  return (physical >> 20) + (pageFile >> 20);
}

bool hasMemoryToAnalyse() {
  const MemoryStatus memory = memoryStatus();
  return wholeMegabytes(memory.totalPhysical, memory.totalPageFile) >= kMegabytesToAnalyse;
}

}  // namespace

Pipeline::Pipeline(Library& library, Transport& transport, const PipelineSettings& settings,
                   AudioSteps steps)
    : state_{library, transport, settings, std::move(steps)},
      rules_(state_.queues, state_.settings, transport.settings()) {
  if (LibraryListener* listener = library.listener()) {
    transport.setFallbackHandler([listener] { listener->serverFallback(); });
  }
}

Pipeline::~Pipeline() {
  stopWorkerThreads();
  threads_.clear();
  state_.transport.setFallbackHandler({});
}

bool Pipeline::startWorkerThreads(const RunOptions& options) {
  const std::lock_guard lock(startMutex_);
  if (workersRunning()) return false;
  threads_.clear();  // the last run may still be delivering its final notice

  if (state_.settings.memoryWatch && !hasMemoryToAnalyse()) {
    state_.debugLog(L"Insufficient memory to analyze songs.");
  }
  fillQueues(options);
  // These plain pointers outlast changes to workers_: a worker leaves that list only through its
  // own retire, so one that has not been started yet still exists.
  const auto workers = hireWorkers();
  trapExceptions(L"startWorkerThreads",
                 [&] { state_.library.notifyListener(nullptr, LibraryNotice::processingStarted); });
  for (Worker* worker : workers) {
    if (options.ownThread) {
      startThread(*worker);
    } else {
      doWorkerThread(*worker);
    }
  }
  return true;
}

void Pipeline::fillQueues(const RunOptions& options) {
  const ScopedLock lock(pipelineLock, LockId::stuffArtists);
  state_.options = options;
  state_.sinceCheckpoint = {};
  state_.queues.clear();

  const Library& library = state_.library;
  const auto scope = library.reading();
  if (state_.settings.genreLookupsEnabled) {
    trapExceptions(L"stuffGenres", [&] { rules_.stuffGenres(library); });
  }
  if (state_.settings.artistLookupsEnabled) {
    trapExceptions(L"stuffArtists", [&] { rules_.stuffArtists(library); });
  }
  trapExceptions(L"stuffQueue", [&] { rules_.stuffQueue(library, options); });
}

std::vector<Worker*> Pipeline::hireWorkers() {
  std::vector<std::unique_ptr<Worker>> hired;
  std::vector<Worker*> workers;
  for (int number = 1; number <= state_.settings.workerCount; ++number) {
    workers.push_back(hired.emplace_back(std::make_unique<Worker>(state_, number)).get());
  }
  const std::lock_guard lock(workersMutex_);
  workers_ = std::move(hired);
  // Turns false only when there is a worker to set it back. With a workerCount of 0,
  // waitUntilStopped returns true at once.
  idle_ = workers_.empty();
  return workers;
}

void Pipeline::startThread(Worker& worker) {
  const auto run = [this, &worker] {
    if (state_.settings.workerPriority != ThreadPriority::normal) {
      setCurrentThreadPriority(state_.settings.workerPriority);
    }
    doWorkerThread(worker);
  };
  // A worker that gets no thread ends as any other, so that the run is still reported finished.
  if (!trapExceptions(L"startWorkerThreads", [&] { threads_.emplace_back(run); })) {
    worker.stop();
    doWorkerThread(worker);
  }
}

void Pipeline::doWorkerThread(Worker& worker) noexcept {
  worker.go();
  trapExceptions(L"doWorkerThread", [&] { retire(worker); });
}

// pipelineLock lets one worker retire at a time, so exactly one finds itself the last: of three,
// two see sizes 3 and 2 and leave, and the third sees 1 and ends the run. `worker` is destroyed
// here and must not be used after the erase or the clear.
void Pipeline::retire(Worker& worker) {
  ScopedLock pipeline(pipelineLock, LockId::workerEnd);
  std::unique_lock lock(workersMutex_);
  if (workers_.size() > 1) {
    std::erase_if(workers_, [&](const auto& other) { return other.get() == &worker; });
    return;
  }
  // The last worker stays listed during endRun, so workersRunning still answers true and no new
  // run can start.
  lock.unlock();
  endRun(state_);
  pipeline.release();

  lock.lock();
  workers_.clear();
  lock.unlock();
  trapExceptions(
      L"go-2", [&] { state_.library.notifyListener(nullptr, LibraryNotice::processingFinished); });

  // This cannot overwrite the idle_ of a new run, because startWorkerThreads joins the old threads
  // before it hires.
  lock.lock();
  idle_ = true;
  becameIdle_.notify_all();
}

void Pipeline::stopWorkerThreads() {
  const std::lock_guard lock(workersMutex_);
  if (!workers_.empty()) state_.debugLog(L"** Received stopWorkerThreads message");
  for (const auto& worker : workers_) worker->stop();
}

bool Pipeline::workersRunning() const {
  const std::lock_guard lock(workersMutex_);
  return !workers_.empty();
}

bool Pipeline::waitUntilStopped(std::chrono::milliseconds limit) {
  std::unique_lock lock(workersMutex_);
  return becameIdle_.wait_for(lock, limit, [this] { return idle_; });
}

void Pipeline::putJob(Song& song) {
  trapExceptions(L"putJob", [&] { rules_.queueSong(song); });
}

void Pipeline::watchMemory(const MemoryStatus& memory) {
  if (!state_.settings.memoryWatch ||
      wholeMegabytes(memory.availablePhysical, memory.availablePageFile) >= kMegabytesToGoOn) {
    return;
  }
  const std::lock_guard lock(workersMutex_);
  if (workers_.size() > 1) {
    logMessage("Low memory - terminating 1 thread");
    // The worker leaves the list only when it retires, so another round before then picks the same
    // one.
    workers_.front()->stop();
  } else if (!workers_.empty()) {
    // Only an analysis in a process of its own could be aborted, and there is none.
    logMessage("Low memory - aborting analysis");
  }
}

}  // namespace velmora
