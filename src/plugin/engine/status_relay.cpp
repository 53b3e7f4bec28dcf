/*
 * Turns library and pipeline events into calls of the front end's callback. The processing flag
 * and job text are updated before the report, so a callback that asks for them sees the new state.
 */
#include "plugin/engine/status_relay.h"

#include "core/files/path.h"
#include "library/records/song.h"

namespace velmora {

void StatusRelay::report(EngineStatus status, std::wstring_view text) const {
  if (callback_) callback_(text, status);
}

std::wstring StatusRelay::jobText() const {
  const std::lock_guard lock(jobTextMutex_);
  return jobText_;
}

void StatusRelay::notify(Library&, const Song* song, LibraryNotice notice, int) {
  if (notice == LibraryNotice::processingFinished) processing_ = false;
  // Relies on LibraryNotice and EngineStatus sharing their numbers.
  report(static_cast<EngineStatus>(notice), song ? song->getLocation() : std::wstring());
}

void StatusRelay::jobStarted(Library&, const JobReport& job) {
  std::wstring text = job.kind == JobKind::fingerprint ? L"fingerprinting " : L"analyzing ";
  setJobText(text.append(fileNameOf(job.path)).append(L"..."));
}

void StatusRelay::jobFinished(Library&, const JobReport&, bool) { setJobText({}); }

void StatusRelay::serverUnavailable(Library&) { report(EngineStatus::serverUnavailable); }

// Reports after the lock is released, because a callback may call jobText, which takes the same
// mutex.
void StatusRelay::setJobText(std::wstring text) {
  {
    const std::lock_guard lock(jobTextMutex_);
    jobText_ = std::move(text);
  }
  report(EngineStatus::jobChanged);
}

}  // namespace velmora
