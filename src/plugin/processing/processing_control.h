#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

#include "plugin/plugin_context.h"
#include "plugin/processing/engine_reports.h"
#include "plugin/processing/host_sync.h"
#include "plugin/processing/status_line.h"

namespace velmora {

// The window that shows how processing stands.
class ProcessingDisplay {
 public:
  virtual bool isVisible() const = 0;
  virtual void showProcessingState() = 0;

 protected:
  ~ProcessingDisplay() = default;
};

// How the welcome wizard follows its run.
struct LookupWatcher {
  std::function<void(int percent)> onProgress;
  // `succeeded` is false when the run could not start, or could not reach the server.
  std::function<void(bool succeeded)> onEnded;
};

// Starts and suspends processing. A run begins on a short-lived thread, which synchronises with the
// host, and lasts until the engine reports its end. For the window thread.
class ProcessingControl {
 public:
  ProcessingControl(const PluginContext& context, EngineReports& reports);
  // Cuts a start short and waits for its thread. A run that has begun is the engine's to stop.
  ~ProcessingControl() { stopRequested_ = true; }

  // Null while there is none.
  void setDisplay(ProcessingDisplay* display) { display_ = display; }
  ProcessingState state() const;

  void startOrSuspendProcessing();
  // Starts the full run as soon as the user can see the display.
  void startOnceDisplayed();
  // Starts a run of server lookups only. False, and nothing happens, during another run.
  bool startLookups(LookupWatcher watcher);
  // Asks the run to end, without waiting for it.
  void suspend();

 private:
  void start(std::optional<LookupWatcher> watcher);
  void startProcessingThread(const std::stop_token& quitting, const HostRecords& records,
                             bool lookupsOnly);
  bool beginProcessing(const std::stop_token& quitting, const HostRecords& records,
                       bool lookupsOnly);
  void processingFinished(const char* failure);
  void showState();

  const PluginContext& context_;
  EngineReports& reports_;
  HostSync sync_;
  ProcessingDisplay* display_ = nullptr;
  std::optional<LookupWatcher> watcher_;
  bool processingRunning_ = false;
  std::atomic<bool> stopRequested_ = false;
  std::jthread starter_;  // last, so that it is joined first
};

}  // namespace velmora
