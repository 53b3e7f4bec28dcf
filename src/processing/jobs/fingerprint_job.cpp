#include "processing/jobs/fingerprint_job.h"

#include "core/error.h"
#include "core/lock.h"
#include "core/log.h"
#include "core/text/format.h"
#include "core/trap.h"
#include "processing/jobs/song_updates.h"
#include "processing/lookups/apply_results.h"
#include "processing/trace_step.h"

namespace velmora {
namespace {

constexpr int kFallbackPrintEstimate = 5;

// What an analysed song with the same fingerprint can pass on.
struct Twin {
  AnalysisValues values;
  bool processed;
  std::int32_t serverValue;
  std::optional<RecordingId> recordingId;
};

// The search is long in a large library, so it only reads.
std::optional<Twin> findTwin(const Watched<Song>& song, const Fingerprint& print) {
  const Library& library = song.library();
  library.loadArchive();
  const auto scope = library.reading();
  const Song* twin = library.findSongByFingerprint(song.get(), print);
  if (!twin || !twin->isAnalysed()) return std::nullopt;
  Twin found{twin->analysis, twin->has(SongFlag::processed), twin->serverValue, std::nullopt};
  if (twin->has(SongFlag::hasRecordingId)) found.recordingId = twin->recordingId;
  return found;
}

void copyFromTwin(Library& library, Song& song, const Twin& twin) {
  adoptValues(song, twin.values, twin.processed);
  song.serverValue = twin.serverValue;
  if (twin.recordingId) adoptRecordingId(song, *twin.recordingId);
  if (!twin.processed) library.touchUpdateTime();
  updateSongProfiles(library, song);
}

int printEstimate(const RunningAverages& averages) {
  const std::scoped_lock lock(pipelineLock);
  const int seconds = static_cast<int>(averages.secondsPerFingerprint.average());
  return seconds > 0 ? seconds : kFallbackPrintEstimate;
}

}  // namespace

void FingerprintJob::execute() {
  if (!hadFileDigest_ &&
      trapExceptions(L"FingerprintJob::execute/sha1", false, [&] { return settleByDigest(); })) {
    return;
  }
  if (worker_.stopped()) return;
  if (state_.settings.tagDataEnabled &&
      trapExceptions(L"FingerprintJob::execute-3", false, [&] { return settleFromTags(); })) {
    return;
  }
  trapExceptions(L"FingerprintJob::execute-1", [&] { settleFromAudio(); });
  trapExceptions(L"FingerprintJob::execute-2", [&] { finish(); });
}

bool FingerprintJob::settleByDigest() {
  reach(TraceStep::hashFile);
  const FileDigests digests = state_.steps.hash(path_);
  // A file that cannot be read today may only be on a drive that is away.
  if (worker_.stopped() || (!digests.file && !digests.audio)) return true;

  const ScopedLock lock(pipelineLock, LockId::fingerprintJob3);
  if (!changeSong([&](Song& song) { storeDigests(song, digests); })) return true;
  worker_.lookups().talkToServer(song_);
  if (lacks(song_, SongFlag::hasFingerprint)) return false;
  finishWithoutDecoding();
  return true;
}

bool FingerprintJob::settleFromTags() {
  reach(TraceStep::readTags);
  const auto tags = state_.steps.openTags(path_);
  if (!tags || !tags->hasAnalysisData()) return false;

  const ScopedLock lock(pipelineLock, LockId::fingerprintJob2);
  changeSong([&](Song& song) {
    if (song.loadAnalysisFromTag(*tags)) song.loadFingerprintFromTag(*tags);
  });
  if (lacks(song_, SongFlag::hasFingerprint)) return false;
  finishWithoutDecoding();
  return true;
}

void FingerprintJob::finishWithoutDecoding() {
  library_.touchUpdateTime();
  changeSong([&](Song& song) { updateSongProfiles(library_, song); });
  finish();
}

void FingerprintJob::settleFromAudio() {
  reportStart(L"Fingerprinting ", printEstimate(state_.averages));
  const Stopwatch stopwatch;
  const auto print = makePrint();
  const int elapsed = stopwatch.wholeSeconds();
  reportEnd(elapsed, print.has_value());
  if (!print && fileIsAway()) return;

  const ScopedLock lock(pipelineLock, LockId::fingerprintJob1);
  reach(TraceStep::storePrint);
  countAsDone();
  if (print) {
    state_.averages.secondsPerFingerprint.update(elapsed);
    storePrint(*print, elapsed);
    lookUpByPrint();
  } else {
    storeFailure(elapsed);
  }
  logQueueStatus();
}

std::optional<Fingerprint> FingerprintJob::makePrint() const {
  reach(TraceStep::generatePrint);
  try {
    if (const auto computed = state_.steps.print(path_)) {
      Fingerprint print;
      print.setFromDoubles(computed->values, computed->keys);
      return print;
    }
  } catch (const KestravError&) {
    logDebug("Exception in generatePrint (1)");
  } catch (...) {
    logDebug("Exception in generatePrint (2)");
  }
  return std::nullopt;
}

void FingerprintJob::storePrint(const Fingerprint& print, int elapsedSeconds) {
  const auto twin = findTwin(song_, print);
  if (twin) {
    state_.debugPrint(formatText("%d  found %s data locally", worker_.number(),
                                 twin->processed ? "processed" : "tentative"));
  }
  changeSong([&](Song& song) {
    song.clearFlag(SongFlag::needsLookup);
    song.setFingerprint(print);
    logJobLine(kLogNow, elapsedSeconds, L"Fingerprinted", song);
    if (twin) copyFromTwin(library_, song, *twin);
    if (!song.isAnalysed()) {
      state_.queues.push(SongQueue::analysis, song);
    } else if (!song.has(SongFlag::processed)) {
      state_.queues.push(SongQueue::verify, song);
    }
  });
}

void FingerprintJob::storeFailure(int elapsedSeconds) {
  changeSong([&](Song& song) {
    if (worker_.stopped()) {
      state_.queues.push(SongQueue::fingerprint, song);
    } else {
      song.setFlag(SongFlag::unanalyzable);
      logJobLine(kLogNow, elapsedSeconds, L"Fingerprint failed (mis-execution)", song);
    }
  });
}

void FingerprintJob::lookUpByPrint() {
  if (!lacks(song_, SongFlag::processed)) return;
  worker_.lookups().talkToServer(song_);
  changeSong([&](Song& song) {
    // A lookup that a stop cut short is made up for before the analysis.
    if (!worker_.stopped()) song.setFlag(SongFlag::fingerprintedThisRun);
    if (!song.has(SongFlag::processed)) return;
    state_.queues.removeFromQueues(song);
    --state_.fpJobsInARow;
  });
}

}  // namespace velmora
