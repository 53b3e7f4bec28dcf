#pragma once

#include <cstdint>

#include "library/library.h"
#include "processing/protocol/replies.h"
#include "processing/protocol/requests.h"

// What the server's answers change in the library. The caller holds library.writing().
namespace velmora {

// Gives the song its values, whether they are its own, the server's or a twin's.
void adoptValues(Song& song, const AnalysisValues& values, bool confirmed);
void adoptRecordingId(Song& song, const RecordingId& id);

void applySongResult(Library& library, Song& song, const SongResult& result, LookupKind kind);
void applyArtistResult(Library& library, Artist& artist, const ArtistResult& result,
                       std::int32_t lookupTime);
void applyGenreResult(Library& library, Genre& genre, const GenreResult& result,
                      std::int32_t lookupTime);

}  // namespace velmora
