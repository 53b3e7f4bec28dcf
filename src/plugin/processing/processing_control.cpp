/*
 * Starts, suspends and ends processing runs. start() fetches the host's records on the window
 * thread, then hands them to a short-lived thread that synchronises the library, imports data and
 * asks the engine to start. The run ends in processingFinished(), reached either through the
 * listener set in the constructor or, after a failed start, through a post to the window thread.
 * stopRequested_ is the flag by which a suspend reaches the starting thread.
 */
#include "plugin/processing/processing_control.h"

#include <utility>

#include "core/trap.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kDisplayPollInterval{500};
constexpr char kStartFailed[] = "Error starting processing.";
constexpr char kServerUnavailable[] = "Lumatrelle server unavailable.  Please try again later.";

}  // namespace

ProcessingControl::ProcessingControl(const PluginContext& context, EngineReports& reports)
    : context_(context), reports_(reports), sync_(context.engine) {
  reports_.setListener({.onChanged = [this] { showState(); },
                        .onFinished =
                            [this](bool serverUnavailable) {
                              processingFinished(serverUnavailable ? kServerUnavailable : nullptr);
                            }});
}

ProcessingState ProcessingControl::state() const {
  return {.processingRunning = processingRunning_,
          .wizardRun = watcher_.has_value(),
          .syncing = sync_.syncing(),
          .stopRequested = stopRequested_};
}

void ProcessingControl::startOrSuspendProcessing() {
  if (processingRunning_) {
    suspend();
  } else {
    start(std::nullopt);
  }
}

// Posts itself again every 500 ms until the display is visible, and gives up once a run has begun
// by another way.
void ProcessingControl::startOnceDisplayed() {
  if (processingRunning_) return;
  if (display_ && display_->isVisible()) {
    start(std::nullopt);
  } else {
    context_.windowThread.post([this] { startOnceDisplayed(); }, kDisplayPollInterval);
  }
}

bool ProcessingControl::startLookups(LookupWatcher watcher) {
  if (processingRunning_) return false;
  start(std::move(watcher));
  return true;
}

void ProcessingControl::suspend() {
  if (!processingRunning_) return;
  // Set before the engine is told. If the starting thread calls startProcessing() only after this
  // stop, beginProcessing() still finds the flag set and stops the run itself.
  stopRequested_ = true;
  context_.engine.stopProcessing(/*wait=*/false);
  showState();
}

void ProcessingControl::start(std::optional<LookupWatcher> watcher) {
  // Asked here, because the host answers on this thread in any case, and a thread that waited for
  // the answer could not be joined at quit.
  const HostRecords records = context_.host.queryAllRecords();
  sync_.resetProgress();
  starter_ = std::jthread(
      [this, records, lookupsOnly = watcher.has_value()](const std::stop_token& quitting) {
        trapExceptions(L"startProcessingThread",
                       [&] { startProcessingThread(quitting, records, lookupsOnly); });
      });
  // The new thread may have failed already, but it only posts that failure to the window thread,
  // so processingFinished() cannot run before these members are set.
  watcher_ = std::move(watcher);
  processingRunning_ = true;
  showState();
}

void ProcessingControl::startProcessingThread(const std::stop_token& quitting,
                                              const HostRecords& records, bool lookupsOnly) {
  if (trapExceptions(L"beginProcessing", false,
                     [&] { return beginProcessing(quitting, records, lookupsOnly); })) {
    reports_.reportChange();
  } else {
    // Posted, not called, because processingFinished() joins the very thread that runs this.
    context_.windowThread.post([this] { processingFinished(kStartFailed); });
  }
}

bool ProcessingControl::beginProcessing(const std::stop_token& quitting, const HostRecords& records,
                                        bool lookupsOnly) {
  EngineInterface& engine = context_.engine;
  const auto isStopRequested = [this] { return stopRequested_.load(); };

  const bool changed =
      sync_.syncLibraryWithHost(records, isStopRequested, [this] { reports_.reportChange(); });
  // The status line stops saying that the library is being synchronised.
  reports_.reportChange();
  if (!isStopRequested() && engine.needsProcessing()) engine.importData(changed, isStopRequested);
  // Destroying starter_ requests a stop through its token, so at quit the engine is not started. A
  // mere suspend does not return false, which would show the start error: the engine is started
  // and then stopped.
  if (quitting.stop_requested() || !engine.startProcessing(lookupsOnly)) return false;

  // A request that came before the start found nothing to stop.
  if (isStopRequested()) engine.stopProcessing(/*wait=*/false);
  return true;
}

void ProcessingControl::processingFinished(const char* failure) {
  if (starter_.joinable()) starter_.join();  // all but ended: it has tried the start
  processingRunning_ = false;
  stopRequested_ = false;
  // Emptied before the call, so that showState() reports no progress to a watcher whose run has
  // ended. As processingRunning_ is already false, onEnded may itself call startLookups().
  if (const auto watcher = std::exchange(watcher_, std::nullopt)) watcher->onEnded(!failure);
  showState();
  if (failure) context_.host.showMessage(failure);
}

void ProcessingControl::showState() {
  if (watcher_) watcher_->onProgress(sync_.percent());
  if (display_) display_->showProcessingState();
}

}  // namespace velmora
