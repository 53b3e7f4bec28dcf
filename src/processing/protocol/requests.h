#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "library/records/recording_id.h"
#include "processing/protocol/song_record.h"
#include "processing/transport/payload.h"

// The requests of the lookup protocol, from clientIdentity() and under sessionId. Each throws Error
// for a text that is too long to be sent.
namespace velmora {

enum class LookupKind { submit, name, fingerprint, sha };

struct TagFeedback {
  std::int32_t subject = 0;
  std::int32_t field = 0;
  std::wstring oldText;
  std::wstring newText;
};

// A fingerprint lookup carries the prints, a submission the values too.
Payload makeSongRequest(LookupKind kind, std::span<const Song* const> songs);

Payload makeRecordingIdRequest(std::span<const RecordingId> ids);
Payload makeGenreRequest(std::span<const std::wstring> names);
Payload makeArtistRequest(std::span<const std::wstring> names);
Payload makeArtistIdRequest(std::int32_t artistId);
Payload makeCdRequest(std::string_view toc);
Payload makeTagFeedbackRequest(std::span<const TagFeedback> items);

}  // namespace velmora
