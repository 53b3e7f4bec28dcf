/*
 * Implements the engine on top of one library, the current mix and a processing pipeline. Most
 * operations take the library's guard for just as long as they read or change it, and return
 * copies. Starting and stopping share a mutex and steer the worker through stop flags and the
 * pipeline. The relay listens to the library, carries news to the front end's callback and
 * supplies the job text. Shutdown stops the worker first and then saves.
 */
#include "plugin/engine/plugin_engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "analysis/analysis_controls.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/trap.h"
#include "library/cache/set_aside.h"
#include "platform/file.h"
#include "platform/locale.h"
#include "plugin/engine/host_sync.h"
#include "plugin/engine/library_import.h"
#include "plugin/engine/song_tally.h"

namespace velmora {
namespace {

constexpr std::wstring_view kUrlTracePath = L"c:\\url.txt";

// Falls back to an empty library when the cache cannot be loaded. It gets the path only after the
// unreadable file has been set aside; without a path it works in memory and leaves that file
// alone.
std::unique_ptr<Library> openLibrary(std::wstring_view path, LibraryListener& listener) {
  if (auto loaded = Library::load(path, {.listener = &listener})) return loaded;

  auto library = std::make_unique<Library>(&listener);
  if (setAsideUnreadableCache(path)) {
    library->setPath(path);
  } else {
    logMessage(L"The library will not be saved: that would overwrite the unreadable cache");
  }
  library->updateStatistics();
  return library;
}

// The text is made while the guard is held, since the song may change or vanish once it is
// released.
std::string analysisDataOf(const Library& library, std::wstring_view path) {
  const auto scope = library.reading();
  const Song* song = library.findSongByPath(path);
  return song && song->isAnalysed() ? song->getAnalysisText() : std::string();
}

}  // namespace

// The library is opened with the relay as its listener, and the mix and the pipeline refer to the
// library. The members must therefore be declared in this order, which is also what destroys the
// users before what they use.
PluginEngine::PluginEngine(std::wstring_view libraryPath, StatusCallback callback,
                           std::wstring importSourcePath, RunThread runThread)
    : importSourcePath_(std::move(importSourcePath)),
      runThread_(runThread),
      relay_(std::move(callback)),
      library_(openLibrary(libraryPath, relay_)),
      currentMix_(*library_),
      pipeline_(*library_) {}

PluginEngine::~PluginEngine() {
  // An exception that left the destructor would end the process, so a failed save is trapped here.
  trapExceptions(L"flushLibrary", [this] { flushLibrary(); });
}

void PluginEngine::flushLibrary() {
  // The worker must have ended before the save, or it could still be changing songs while they are
  // written.
  stopProcessing(true);
  library_->flush(true);
}

void PluginEngine::beginHostSync() { markAllSongsUnseen(*library_); }

bool PluginEngine::addOrUpdateSong(const HostSong& song) {
  const bool added = mergeHostSong(*library_, song);
  // Reported after the merge has returned and released its guard, so the callback does not run
  // under that one.
  if (added) relay_.report(EngineStatus::songAdded, song.file);
  return added;
}

void PluginEngine::endHostSync(bool removeUnseen) {
  if (removeUnseen) removeUnseenSongs(*library_);
}

void PluginEngine::removeSong(std::wstring_view path) {
  const auto scope = library_->writing();
  if (Song* song = library_->findSongByPath(path)) library_->removeSong(*song);
}

// An exception ends the import but does not reach the caller.
void PluginEngine::importData(bool force, const std::function<bool()>& isAborted) {
  trapExceptions(L"importData",
                 [&] { importResults(*library_, importSourcePath_, force, isAborted); });
}

bool PluginEngine::startProcessing(bool lookupsOnly) {
  const std::lock_guard lock(startStopMutex_);
  // A run under way goes on as it was started: `lookupsOnly` has no effect on it.
  if (isProcessing()) return true;

  // The last stop left this flag set, and the new run would take it as its own.
  analysisStopRequested = false;
  // Set first: a short run may be over before the start returns.
  relay_.setProcessing(true);
  const bool started = trapExceptions(L"startProcessing", false, [&] {
    return pipeline_.startWorkerThreads(
        {.ownThread = runThread_ == RunThread::own, .lookupsOnly = lookupsOnly});
  });
  // Covers a refusal and a trapped exception alike, since the trap answers false.
  if (!started) relay_.setProcessing(false);
  return started;
}

// The mutex stays held during the wait, so no new run can start until the old one has ended.
// Without `wait` the call returns after the request, and the worker may still be running.
void PluginEngine::stopProcessing(bool wait) {
  const std::lock_guard lock(startStopMutex_);
  if (!isProcessing()) return;

  // Set before the pipeline is told, so that an analysis in progress can break off as well.
  analysisStopRequested = true;
  trapExceptions(L"stopProcessing", [this] { pipeline_.stopWorkerThreads(); });
  if (!wait) return;

  // No time limit: the library must not be freed under a worker.
  quickShutdownRequested = true;
  // The minute is merely the interval between log lines; the loop ends when the worker does.
  while (!pipeline_.waitUntilStopped(std::chrono::minutes(1))) {
    logMessage(L"Still waiting for the worker to stop");
  }
  // Cleared once the worker is gone, so that a later run is not cut short.
  quickShutdownRequested = false;
}

SongStatus PluginEngine::getSongStatus(std::wstring_view path) const {
  const auto scope = library_->reading();
  const Song* song = library_->findSongByPath(path);
  // A path that finds no song gives `unknown`.
  return song ? statusOf(*song) : SongStatus::unknown;
}

std::string PluginEngine::getSongAnalysisData(std::wstring_view path) const {
  std::string data = analysisDataOf(*library_, path);
  File(kUrlTracePath, FileMode::append).write(asBytes("URL: " + data + std::string(lineBreak())));
  return data;
}

SongCounts PluginEngine::getCounts() const { return tallySongs(*library_); }

// Idle or running, brief or detailed: four texts from one tally. `extra` counts in the brief ones
// alone; while running, an empty `extra` gives way to the relay's current job.
std::wstring PluginEngine::getStatusText(std::wstring_view extra, bool detailed) const {
  const SongTally tally = tallySongs(*library_);
  if (!isProcessing()) return detailed ? detailedIdleText(tally) : briefIdleText(tally, extra);
  if (detailed) return detailedRunningText(tally, pipeline_.getQueueStatusText());
  return briefRunningText(tally, extra.empty() ? relay_.jobText() : std::wstring(extra));
}

int PluginEngine::getSongCount() const {
  const auto scope = library_->reading();
  return static_cast<int>(library_->songs().size());
}

// Asks the pipeline's own test about each song, so the count follows the same rule as the lookups.
int PluginEngine::getPendingCount() const {
  const auto scope = library_->reading();
  return static_cast<int>(std::ranges::count_if(library_->songs(), [this](const Song* song) {
    return pipeline_.isNameLookupCandidate(*song, false);
  }));
}

int PluginEngine::getMixableCount() const { return tallySongs(*library_).analysed; }

int PluginEngine::getToVerifyCount() const { return tallySongs(*library_).open; }

void PluginEngine::setLibraryField(FieldKey<std::int32_t> field, int value) {
  const auto scope = library_->writing();
  library_->setField(field, value);
  // Marks the library as changed, since setting the field is followed by no save here.
  library_->markDirty();
}

int PluginEngine::libraryField(FieldKey<std::int32_t> field) const {
  const auto scope = library_->reading();
  return library_->getField(field);
}

}  // namespace velmora
