#include "processing/lookups/apply_results.h"

#include <memory>

namespace velmora {
namespace {

void dropDigests(Song& song) {
  song.removeField(SongField::fileDigest);
  song.removeField(SongField::audioDigest);
}

// Once the server has named a song, its digests have done their work.
void applyIdentification(Library& library, Song& song, const SongResult& result) {
  song.serverValue = result.serverValue;
  if (result.recordingId) adoptRecordingId(song, *result.recordingId);
  if (result.serverValue == 0 && !result.recordingId) return;
  if (song.hasField(SongField::fileDigest)) {
    song.setFlag(SongFlag::identifiedByDigest);
    dropDigests(song);
  }
  library.markDirty();
}

void applyValues(Library& library, Song& song, const SongResult& result, LookupKind kind) {
  // Only confirmed values replace those that a song already has.
  if (!result.values || (song.isAnalysed() && !result.confirmed)) return;
  if (!song.isAnalysed()) library.touchUpdateTime();
  adoptValues(song, *result.values, result.confirmed);
  if (kind == LookupKind::sha && result.fingerprint && !song.fingerprint()) {
    song.setFingerprint(*result.fingerprint);
  }
  library.markDirty();
}

}  // namespace

void adoptValues(Song& song, const AnalysisValues& values, bool confirmed) {
  song.analysis = values;
  song.setFlag(SongFlag::analysed | SongFlag::tagWritePending);
  song.setFlag(SongFlag::processed, confirmed);
}

void adoptRecordingId(Song& song, const RecordingId& id) {
  song.recordingId = id;
  song.setFlag(SongFlag::hasRecordingId);
}

void applySongResult(Library& library, Song& song, const SongResult& result, LookupKind kind) {
  song.clearFlag(SongFlag::needsLookup);
  // A name is too weak a proof of identity.
  if (kind != LookupKind::name) applyIdentification(library, song, result);
  if (song.has(SongFlag::processed)) {
    song.clearFlag(SongFlag::submitPending);
    dropDigests(song);
    library.markDirty();
  } else {
    applyValues(library, song, result, kind);
  }
}

void applyArtistResult(Library& library, Artist& artist, const ArtistResult& result,
                       std::int32_t lookupTime) {
  artist.serverId = result.serverId;
  artist.serverValue = result.serverValue;
  artist.serverProfile = result.profile ? std::make_unique<Profile>(*result.profile) : nullptr;
  if (result.details) {
    artist.removeField(ArtistField::serverIds);
    if (!result.details->ids.empty()) artist.setField(ArtistField::serverIds, result.details->ids);
    artist.serverExtra = result.details->serverValue2;
  }
  if (result.serverUid) {
    artist.setHasServerId(true);
    artist.serverGuid = *result.serverUid;
  }
  artist.lookupTime = lookupTime;
  library.markDirty();
}

void applyGenreResult(Library& library, Genre& genre, const GenreResult& result,
                      std::int32_t lookupTime) {
  genre.serverValue1 = result.serverValue;
  genre.serverValue2 = result.serverValue2;
  genre.lookupTime = lookupTime;
  library.markDirty();
}

}  // namespace velmora
