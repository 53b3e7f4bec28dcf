#include "processing/worker/end_of_run.h"

#include <cstdint>

#include "core/trap.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

constexpr std::int64_t kSecondsBetweenSaves = 60;

bool wasJustSaved(const Library& library) {
  const auto facts = fileFacts(library.path());
  if (!facts) return false;
  const std::int64_t age = currentTime() - facts->modified;
  return age >= 0 && age < kSecondsBetweenSaves;
}

void updateAndSave(Library& library, bool complete) {
  {
    const auto scope = library.writing();
    if (complete) {
      library.setNeedsWork(false);
      library.checkPendingWork();
    }
    library.updateStatistics();
  }
  if (!wasJustSaved(library)) library.flush(false);
}

}  // namespace

void endRun(PipelineState& state) {
  trapExceptions(L"go-2", [&] { updateAndSave(state.library, !state.queues.hasSongWork()); });
  state.debugPrint("** Stopping Processing");
  state.debugLog(L"** Stopping Processing");
  state.transport.closeConnection();
  state.queues.clear();
}

}  // namespace velmora
