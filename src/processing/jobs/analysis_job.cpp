#include "processing/jobs/analysis_job.h"

#include <algorithm>

#include "analysis/song/analysis_vector.h"
#include "core/lock.h"
#include "core/log.h"
#include "core/trap.h"
#include "processing/jobs/song_updates.h"
#include "processing/lookups/apply_results.h"
#include "processing/trace_step.h"

namespace velmora {

void AnalysisJob::execute() {
  trapExceptions(L"AnalysisJob::execute-1", [&] { analyse(); });
  trapExceptions(L"AnalysisJob::execute-2", [&] { finish(); });
}

void AnalysisJob::analyse() {
  reportStart(L"Analyzing ", estimate());
  const Stopwatch stopwatch;
  reach(TraceStep::generateAnalysis);
  const auto values = state_.steps.analyse(path_);
  const int elapsed = stopwatch.wholeSeconds();
  reportEnd(elapsed, values.has_value(), !values && worker_.stopped() ? " (interrupted)" : "");
  if (!values && fileIsAway()) return;

  const ScopedLock lock(pipelineLock, LockId::analysisJob);
  reach(TraceStep::storeAnalysis);
  countAsDone();
  if (values && songSeconds_ > 0) {
    state_.averages.analysisSecondsPerSecond.update(1.0 * elapsed / analysedSeconds());
  }
  changeSong([&](Song& song) {
    if (values) {
      storeValues(song, *values, elapsed);
    } else {
      storeFailure(song, elapsed);
    }
  });
  logQueueStatus();
  if (has(song_, SongFlag::submitPending)) worker_.lookups().talkToServer(song_);
}

int AnalysisJob::analysedSeconds() const { return std::min(songSeconds_, kAnalysisMaxMs / 1000); }

int AnalysisJob::estimate() const {
  const std::scoped_lock lock(pipelineLock);
  const int seconds =
      static_cast<int>(analysedSeconds() * state_.averages.analysisSecondsPerSecond.average());
  return seconds > 0 ? seconds : songSeconds_;
}

void AnalysisJob::storeValues(Song& song, const AnalysisValues& values, int elapsedSeconds) {
  if (!song.isAnalysed()) library_.touchUpdateTime();
  adoptValues(song, values, true);
  song.setFlag(SongFlag::submitPending);
  updateSongProfiles(library_, song);
  logJobLine(kLogNow, elapsedSeconds,
             song.has(SongFlag::unanalyzable) ? L"Analysis failed (bad response)" : L"Analyzed",
             song);
}

void AnalysisJob::storeFailure(Song& song, int elapsedSeconds) {
  if (worker_.stopped()) {
    state_.queues.push(song.isAnalysed() ? SongQueue::verify : SongQueue::analysis, song);
  } else {
    song.setFlag(SongFlag::unanalyzable);
    logJobLine(kLogNow, elapsedSeconds, L"Analysis failed (mis-execution)", song);
  }
}

}  // namespace velmora
