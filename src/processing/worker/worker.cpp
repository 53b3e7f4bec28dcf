#include "processing/worker/worker.h"

#include "analysis/analysis_controls.h"
#include "core/trap.h"
#include "processing/worker/dispatcher.h"

namespace velmora {

void Worker::go() noexcept {
  trapExceptions(L"go-1", [this] {
    for (Dispatcher dispatcher(*this); !dispatcher.done();) {
      if (const auto job = dispatcher.getJob()) job->execute();
    }
  });
}

void Worker::stop() {
  state_.debugLog(L"** Stopping thread explicitly");
  stop_.request_stop();
}

bool Worker::stopped() const {
  return stop_.stop_requested() || analysisStopRequested || quickShutdownRequested;
}

}  // namespace velmora
