#include "processing/worker/batch_lookups.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/format.h"
#include "processing/jobs/song_updates.h"
#include "processing/worker/worker.h"

namespace velmora {
namespace {

// Takes records from a queue into a watch, with no moment in between at which one could be removed.
template <typename Take>
auto takeBatch(Library& library, Take take) {
  const auto scope = library.reading();
  return Watched(library, take());
}

Watched<Song> takeSongBatch(PipelineState& state, SongQueue queue, std::size_t most) {
  return takeBatch(state.library, [&] { return state.queues.take(queue, most); });
}

void announceBatch(Library& library) { library.notifyListener(nullptr, LibraryNotice::batchDone); }

void announceIdentified(Library& library, const Song& song) {
  library.notifyListener(&song, LibraryNotice::songChanged);
  updateSongProfiles(library, song);
}

bool lookUpGenres(Worker& worker) {
  PipelineState& state = worker.state();
  const auto genres = takeBatch(
      state.library, [&] { return state.queues.takeGenres(state.batchLimits.genreBatchSize); });
  if (genres.size() == 0) return false;
  worker.lookups().talkToServerGenres(genres);
  announceBatch(state.library);
  return true;
}

bool lookUpArtists(Worker& worker) {
  PipelineState& state = worker.state();
  const auto artists = takeBatch(
      state.library, [&] { return state.queues.takeArtists(state.batchLimits.artistBatchSize); });
  if (artists.size() == 0) return false;
  worker.lookups().talkToServerArtists(artists);
  announceBatch(state.library);
  return true;
}

// With an answer or without one, the songs go on to be fingerprinted.
void passOnNamedSongs(PipelineState& state, const Watched<Song>& songs) {
  const auto scope = state.library.writing();
  for (Song* song : songs.remaining()) {
    if (!state.options.lookupsOnly) {
      state.queues.push(song->isAnalysed() ? SongQueue::verify : SongQueue::fingerprint, *song);
    }
    if (song->isAnalysed()) announceIdentified(state.library, *song);
  }
}

void storeInFiles(const Watched<Song>& songs) {
  std::vector<std::wstring> paths;
  {
    const auto scope = songs.library().reading();
    for (const Song* song : songs.remaining()) {
      if (song->isAnalysed()) paths.push_back(song->getLocation());
    }
  }
  for (const std::wstring& path : paths) songs.library().storeSongData(path);
}

bool lookUpNames(Worker& worker) {
  PipelineState& state = worker.state();
  const auto songs =
      takeSongBatch(state, SongQueue::nameLookup, state.batchLimits.nameLookupBatchSize);
  if (songs.size() == 0) return false;
  const Stopwatch stopwatch;
  if (worker.lookups().doMultipleLookups(songs, LookupKind::name)) {
    const double seconds = std::max(stopwatch.wholeSeconds(), 1);
    state.averages.secondsPerNameLookup.update(seconds / static_cast<double>(songs.size()));
  }
  if (state.options.storeInFiles) storeInFiles(songs);
  passOnNamedSongs(state, songs);
  announceBatch(state.library);
  return true;
}

std::wstring locationAt(const Watched<Song>& songs, std::size_t index) {
  const auto scope = songs.library().reading();
  const Song* song = songs.records()[index];
  return song ? song->getLocation() : std::wstring();
}

// Stores the digests of all the songs or, after a stop, of none.
bool hashAll(Worker& worker, const Watched<Song>& songs) {
  PipelineState& state = worker.state();
  const Stopwatch stopwatch;
  std::vector<FileDigests> digests(songs.size());
  for (std::size_t i = 0; i < songs.size() && !worker.stopped(); ++i) {
    if (const auto path = locationAt(songs, i); !path.empty()) digests[i] = state.steps.hash(path);
  }
  state.debugPrint(formatText("SHATime: %d", stopwatch.wholeSeconds()));
  if (worker.stopped()) return false;

  const auto scope = state.library.writing();
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (Song* song = songs.records()[i]) storeDigests(*song, digests[i]);
  }
  return true;
}

void announceHashedSongs(PipelineState& state, const Watched<Song>& songs) {
  const auto scope = state.library.writing();
  int identified = 0;
  for (const Song* song : songs.remaining()) {
    if (!song->isAnalysed()) continue;
    announceIdentified(state.library, *song);
    ++identified;
  }
  state.debugPrint(formatText("Success on %d", identified));
  if (identified > 0) state.library.touchUpdateTime();
}

bool lookUpDigests(Worker& worker) {
  PipelineState& state = worker.state();
  const auto songs = takeSongBatch(state, SongQueue::shaLookup, SIZE_MAX);
  if (songs.size() == 0) return false;
  if (hashAll(worker, songs)) {
    state.debugPrint("Lookups");
    if (worker.lookups().doMultipleLookups(songs, LookupKind::sha)) {
      announceHashedSongs(state, songs);
    }
  }
  state.debugPrint("Checkpoint");
  announceBatch(state.library);
  return true;
}

bool lookUpFingerprints(Worker& worker) {
  PipelineState& state = worker.state();
  const auto songs = takeSongBatch(state, SongQueue::fpLookup, state.batchLimits.fpLookupBatchSize);
  if (songs.size() == 0) return false;
  worker.lookups().doMultipleLookups(songs, LookupKind::fingerprint);
  return true;
}

}  // namespace

bool lookUpNextBatch(Worker& worker) {
  return lookUpGenres(worker) || lookUpArtists(worker) || lookUpNames(worker) ||
         lookUpDigests(worker) || lookUpFingerprints(worker);
}

}  // namespace velmora
