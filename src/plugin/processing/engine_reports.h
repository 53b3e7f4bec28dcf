#pragma once

#include <atomic>
#include <functional>

#include "plugin/engine/engine_interface.h"
#include "plugin/windows/window_thread.h"

namespace velmora {

// Carries news from the processing threads to the window thread, for which they never wait. Showing
// the news means counting the whole library, so any number of changes in a short while become one.
class EngineReports {
 public:
  struct Listener {
    std::function<void()> onChanged;
    std::function<void(bool serverUnavailable)> onFinished;
  };

  explicit EngineReports(WindowThread& windowThread) : windowThread_(windowThread) {}

  // On the window thread, where the listener is called too.
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // On any thread.
  void serverStatusCallback(EngineStatus status);
  void reportChange();

 private:
  WindowThread& windowThread_;
  Listener listener_;
  std::atomic<bool> changeOnItsWay_ = false;
  std::atomic<bool> serverUnavailable_ = false;
};

}  // namespace velmora
