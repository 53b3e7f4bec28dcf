#include "processing/worker/dispatcher.h"

#include <optional>
#include <string>

#include "core/lock.h"
#include "library/write_back/write_back.h"
#include "processing/jobs/analysis_job.h"
#include "processing/jobs/fingerprint_job.h"
#include "processing/worker/batch_lookups.h"

namespace velmora {
namespace {

constexpr int kJobsPerConnection = 10;
constexpr int kMostFingerprintJobsInARow = 10;

}  // namespace

std::unique_ptr<Job> Dispatcher::getJob() {
  const ScopedLock lock(pipelineLock, LockId::getJob);
  return nextJob();
}

std::unique_ptr<Job> Dispatcher::nextJob() {
  if (worker_.stopped()) {
    endBecause(L"stopWorkers flag");
    return nullptr;
  }
  recycleConnectionWhenDue();
  checkpointWhenDue();
  if (lookUpNextBatch(worker_)) return nullptr;

  std::optional<Watched<Song>> song;
  JobKind kind{};
  {
    const auto scope = state_.library.reading();
    const Choice choice = chooseSong();
    if (choice.song) song.emplace(state_.library, *choice.song);
    kind = choice.kind;
  }
  if (!song) {
    endBecause(L"no more jobs");
    return nullptr;
  }
  if (kind == JobKind::analysis && !state_.settings.analysisJobsEnabled) return nullptr;
  return serverSettles(*song, kind) ? nullptr : makeJob(*song, kind);
}

void Dispatcher::endBecause(std::wstring_view reason) {
  state_.debugLog(std::wstring(L"** Stopping thread due to ").append(reason));
  done_ = true;
}

void Dispatcher::recycleConnectionWhenDue() {
  if (state_.jobsSinceRecycle <= kJobsPerConnection) return;
  state_.jobsSinceRecycle = 0;
  state_.transport.closeConnection();
}

void Dispatcher::checkpointWhenDue() {
  if (state_.sinceCheckpoint.elapsed() <= state_.settings.checkpointInterval) return;
  {
    const auto scope = state_.library.writing();
    state_.library.updateStatistics();
  }
  state_.library.flush(false);
  if (const StoreMode mode = writeBackSettings.storeMode; mode != StoreMode::off) {
    state_.library.storePendingSongData(mode);
  }
  state_.sinceCheckpoint = {};
}

// Fingerprints come first, being quick and often enough; analyses get a turn in between.
Dispatcher::Choice Dispatcher::chooseSong() {
  JobQueues& queues = state_.queues;
  const bool analysisIsDue =
      queues.size(SongQueue::analysis) > 0 &&
      (state_.settings.analysisFirst || state_.fpJobsInARow >= kMostFingerprintJobsInARow);
  if (Song* song = analysisIsDue ? nullptr : queues.takeOne(SongQueue::fingerprint)) {
    ++state_.fpJobsInARow;
    return {song, JobKind::fingerprint};
  }
  state_.fpJobsInARow = 0;
  if (Song* song = queues.takeOne(SongQueue::analysis)) return {song, JobKind::analysis};
  if (Song* song = queues.takeOne(SongQueue::verify)) {
    return {song, song->fingerprint() ? JobKind::analysis : JobKind::fingerprint};
  }
  return {};
}

// Gives the server the chance to spare us an analysis. True when the song needs no job.
bool Dispatcher::serverSettles(const Watched<Song>& song, JobKind kind) {
  if (kind == JobKind::analysis &&
      lacks(song, SongFlag::processed | SongFlag::fingerprintedThisRun) &&
      state_.transport.settings().useServer()) {
    worker_.lookups().talkToServer(song);
  }
  if (lacks(song, SongFlag::processed)) return false;
  if (has(song, SongFlag::submitPending)) worker_.lookups().talkToServer(song);
  return true;
}

std::unique_ptr<Job> Dispatcher::makeJob(const Watched<Song>& watched, JobKind kind) {
  const auto scope = state_.library.reading();
  Song* song = watched.get();
  if (!song) return nullptr;
  if (kind == JobKind::fingerprint) {
    ++state_.jobsSinceRecycle;
    return std::make_unique<FingerprintJob>(worker_, *song);
  }
  if (song->has(SongFlag::failedForResources)) return nullptr;
  // An analysis is too long to hold an idle connection through it.
  state_.transport.closeConnection();
  return std::make_unique<AnalysisJob>(worker_, *song);
}

}  // namespace velmora
