#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "library/records/analysis_values.h"
#include "library/records/fingerprint.h"
#include "library/records/profile.h"
#include "library/records/recording_id.h"
#include "processing/protocol/song_record.h"

// The replies of the lookup protocol. A reader gives a whole reply or none of it: nothing for an
// ErrorResponse, whose message it logs, or for another class; Error for an unknown version and for
// a reply that ends early. Records beyond `itemsSent` are left unread.
namespace velmora {

struct SongResult {
  std::int32_t serverValue = 0;
  bool confirmed = false;
  std::optional<AnalysisValues> values;
  std::optional<RecordingId> recordingId;
  std::optional<Fingerprint> fingerprint;
};

struct SongResponse {
  std::int32_t batchLimit = 0;  // here and below: a limit only when positive
  std::vector<SongResult> results;
};

struct GenreResult {
  std::int32_t serverValue = 0;
  std::int32_t serverValue2 = 0;
};

struct GenreResponse {
  std::int32_t batchLimit = 0;
  std::int32_t genreVersion = 0;
  std::vector<GenreResult> results;
};

struct ArtistResult {
  struct Details {
    std::vector<std::int32_t> ids;
    std::int32_t serverValue2 = 0;
    std::wstring name;
  };

  std::int32_t serverId = 0;
  std::int32_t serverValue = 0;
  std::optional<Profile> profile;
  std::optional<Details> details;
  std::optional<RecordingId> serverUid;
};

struct ArtistResponse {
  std::int32_t batchLimit = 0;
  std::optional<std::int32_t> genreVersion;
  std::vector<ArtistResult> results;
};

// A version 1 SongResponse has a 64-bit field in its head only when it answers a batch.
enum class SongReplyForm { single, batch };

using ReplyBytes = std::span<const std::uint8_t>;

std::optional<SongResponse> readSongResponse(ReplyBytes reply, std::size_t itemsSent,
                                             SongReplyForm form);
std::optional<GenreResponse> readGenreResponse(ReplyBytes reply, std::size_t itemsSent);
std::optional<ArtistResponse> readArtistResponse(ReplyBytes reply, std::size_t itemsSent);
std::optional<std::vector<SongIdentity>> readCdResponse(ReplyBytes reply);
bool readOkResponse(ReplyBytes reply);

}  // namespace velmora
