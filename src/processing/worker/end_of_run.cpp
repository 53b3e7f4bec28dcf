#include "processing/worker/end_of_run.h"

#include <algorithm>
#include <cstdint>

#include "core/trap.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "processing/queues/queue_rules.h"

namespace velmora {
namespace {

constexpr std::int64_t kSecondsBetweenSaves = 60;

bool hasWorkLeft(const Library& library) {
  const SongFilter* exclude = getProcessingFilter(library.listener());
  return std::ranges::any_of(library.songs(), [&](const Song* song) {
    return song->has(SongFlag::submitPending) ||
           (!song->has(SongFlag::unanalyzable | SongFlag::processed) &&
            !isExcludedBy(exclude, library, *song));
  });
}

bool wasJustSaved(const Library& library) {
  const auto facts = fileFacts(library.path());
  if (!facts) return false;
  const std::int64_t age = currentTime() - facts->modified;
  return age >= 0 && age < kSecondsBetweenSaves;
}

void updateAndSave(Library& library, bool complete) {
  {
    const auto scope = library.writing();
    if (complete) library.setNeedsWork(hasWorkLeft(library));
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
