#include "processing/jobs/job.h"

#include <utility>

#include "core/log.h"
#include "core/text/encoding.h"
#include "core/text/format.h"

namespace velmora {

Job::Job(Worker& worker, Song& song, JobKind kind)
    : worker_(worker),
      state_(worker.state()),
      library_(state_.library),
      song_(library_, song),
      path_(song.getLocation()),
      kind_(kind) {
  ++state_.queues.jobsRunning(kind_);
}

void Job::countAsDone() {
  if (std::exchange(counted_, false)) --state_.queues.jobsRunning(kind_);
}

std::string Job::workerPrefix() const {
  return state_.settings.workerCount > 1 ? formatText("[%d] ", worker_.number()) : std::string();
}

void Job::reportStart(std::wstring_view activity, int estimatedSeconds) {
  state_.debugLog(latin1ToWide(workerPrefix()).append(activity).append(path_));
  if (LibraryListener* listener = library_.listener()) {
    listener->jobStarted(library_, {worker_.number(), kind_, path_, estimatedSeconds});
  }
}

void Job::reportEnd(int elapsedSeconds, bool ok, std::string_view remark) {
  state_.debugPrint(workerPrefix()
                        .append(formatText("%d Elapsed time: %d", worker_.number(), elapsedSeconds))
                        .append(remark));
  if (LibraryListener* listener = library_.listener()) {
    listener->jobFinished(library_, {worker_.number(), kind_, path_, elapsedSeconds}, ok);
  }
}

void Job::logQueueStatus() const {
  if (state_.settings.statusLogEnabled) logMessage(state_.queues.getQueueStatusText());
}

void Job::finish() {
  countAsDone();
  library_.markDirty();
  const auto scope = library_.reading();
  library_.notifyListener(song_.get(), LibraryNotice::songChanged);
}

void logJobLine(std::int64_t when, int elapsedSeconds, std::wstring_view message,
                const Song& song) {
  if (!debugLogEnabled) return;
  std::wstring line =
      latin1ToWide(formatText("[%d:%02d] ", elapsedSeconds / 60, elapsedSeconds % 60));
  logMessage(when, line.append(message).append(L": ").append(song.fileName()));
}

}  // namespace velmora
