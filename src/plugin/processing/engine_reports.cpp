/*
 * Passes engine news to the window thread: an unreachable server is only noted until processing
 * finishes, and changes are merged behind a flag.
 */
#include "plugin/processing/engine_reports.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kChangeDelay{100};

}  // namespace

void EngineReports::serverStatusCallback(EngineStatus status) {
  if (status == EngineStatus::serverUnavailable) {
    serverUnavailable_ = true;
  } else if (status == EngineStatus::processingFinished) {
    windowThread_.post([this, unavailable = serverUnavailable_.exchange(false)] {
      listener_.onFinished(unavailable);
    });
  } else {
    reportChange();
  }
}

void EngineReports::reportChange() {
  if (changeOnItsWay_.exchange(true)) return;
  const auto deliver = [this] {
    // Lowered before the listener runs, so that a change reported meanwhile gets a delivery of its
    // own.
    changeOnItsWay_ = false;
    listener_.onChanged();
  };
  windowThread_.post(deliver, kChangeDelay);
}

}  // namespace velmora
