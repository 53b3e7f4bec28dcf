#include "processing/queues/queue_rules.h"

#include <cstdint>

#include "platform/clock.h"
#include "processing/lookups/lookup_client.h"

namespace velmora {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kDaysBeforeAskingAgain = 30;

bool needsArtistLookup(const Artist& artist, std::int64_t now) {
  if (artist.lookupTime == 0) return true;
  return !artist.serverProfile &&
         (now - artist.lookupTime) / kSecondsPerDay > kDaysBeforeAskingAgain;
}

bool isExcludedBy(const SongFilter* filter, const Library& library, const Song& song) {
  return hasConditions(filter) && filter->matchesChain(&library, &song);
}

}  // namespace

bool QueueRules::isNameLookupCandidate(const Song& song, bool ignorePending) const {
  if (!settings_.nameLookupsEnabled || song.isAnalysed()) return false;
  if (!ignorePending && !(song.has(SongFlag::needsLookup) && network_.useServer())) return false;
  const Artist& artist = *song.artist();
  if (artist.isVarious() || artist.serverId == kCompilationArtistId) return false;
  return song.seconds >= kShortestServerSongSeconds;
}

std::optional<SongQueue> QueueRules::queueFor(const Song& song) const {
  if (!song.isAnalysed()) {
    if (song.fingerprint()) return SongQueue::analysis;
    return isNameLookupCandidate(song, false) ? SongQueue::nameLookup : SongQueue::fingerprint;
  }
  if (!song.has(SongFlag::processed)) return SongQueue::verify;
  if (song.has(SongFlag::submitPending)) return SongQueue::fingerprint;
  return std::nullopt;
}

void QueueRules::queueForRecordingId(Song& song) {
  if (!settings_.fpLookupsEnabled || song.has(SongFlag::hasRecordingId) || !song.fingerprint()) {
    return;
  }
  if (!settings_.analysisJobsEnabled) {
    queues_.pushFront(SongQueue::fpLookup, song);
  } else if (song.has(SongFlag::processed)) {
    queues_.push(SongQueue::fpLookup, song);
  }
}

void QueueRules::queueSong(Song& song) {
  if (song.has(SongFlag::unanalyzable)) return;
  if (const auto queue = queueFor(song)) {
    queues_.push(*queue, song);
  } else if (settings_.recheckProcessedSongs && !song.has(SongFlag::identifiedByDigest)) {
    queues_.push(SongQueue::fingerprint, song);
  }
  queueForRecordingId(song);
}

void QueueRules::stuffQueue(const Library& library, const RunOptions& options) {
  const auto& songs = library.songs();
  for (std::size_t left = songs.size(); left > 0; --left) {
    Song& song = *songs[left - 1];
    if (song.has(SongFlag::unanalyzable)) continue;
    const auto queue = isExcludedBy(options.exclude, library, song) ? std::nullopt : queueFor(song);
    if (queue && (!options.lookupsOnly || queue == SongQueue::nameLookup)) {
      queues_.push(*queue, song);
    }
    queueForRecordingId(song);
    if (options.shaBatches && !song.hasField(SongField::fileDigest)) {
      queues_.push(SongQueue::shaLookup, song);
    }
  }
}

void QueueRules::stuffArtists(const Library& library) {
  const std::int64_t now = currentTime();
  for (Artist* artist : library.artists()) {
    if (needsArtistLookup(*artist, now)) queues_.push(*artist);
  }
}

void QueueRules::stuffGenres(const Library& library) {
  for (Genre* genre : library.genres()) {
    if (genre->lookupTime == 0) queues_.push(*genre);
  }
}

}  // namespace velmora
