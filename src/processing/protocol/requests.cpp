#include "processing/protocol/requests.h"

#include "core/session_id.h"
#include "core/streams/memory_streams.h"
#include "processing/protocol/client_identity.h"
#include "processing/protocol/message.h"

namespace velmora {
namespace {

struct RequestClass {
  std::string_view name;
  int version;
};

struct SongRequestClass {
  RequestClass request;
  SongDetail detail;
};

// By LookupKind.
constexpr SongRequestClass kSongRequests[] = {
    {{"SubmitAnalysisRequest", 10}, SongDetail::withPrintAndValues},
    {{"NameLookupRequest", 10}, SongDetail::identityOnly},
    {{"FPLookupRequest", 10}, SongDetail::withPrint},
    {{"SHALookupRequest", 10}, SongDetail::identityOnly},
};
constexpr RequestClass kRecordingIdRequest{"RecordingIDLookupRequest", 1};
constexpr RequestClass kGenreRequest{"GenreRequest", 1};
constexpr RequestClass kArtistRequest{"ArtistRequest", 4};
constexpr RequestClass kArtistIdRequest{"ArtistIDRequest", 4};
constexpr RequestClass kCdRequest{"CDRequest", 1};
constexpr RequestClass kTagFeedbackRequest{"TagFeedbackRequest", 1};
constexpr int kTagFeedbackVersion = 1;

template <typename WriteFields>
Payload makeRequest(const RequestClass& request, WriteFields writeFields) {
  MemoryDataOutput out;
  out.writeUTF(std::string(kMessagePackage).append(request.name));
  out.writeByte(request.version);
  writeFields(out);
  return out.takeBytes();
}

template <typename Item, typename WriteItem>
void writeCounted(DataOutput& out, std::span<const Item> items, WriteItem writeItem) {
  out.writeInt(static_cast<std::int32_t>(items.size()));
  for (const Item& item : items) writeItem(item);
}

void writeHeaderAndNames(DataOutput& out, std::span<const std::wstring> names) {
  writeRequestHeader(out, clientIdentity());
  writeCounted(out, names, [&](const std::wstring& name) { out.writeUTF(name); });
}

}  // namespace

Payload makeSongRequest(LookupKind kind, std::span<const Song* const> songs) {
  const SongRequestClass& form = kSongRequests[static_cast<int>(kind)];
  return makeRequest(form.request, [&](DataOutput& out) {
    writeRequestHeader(out, clientIdentity());
    out.writeLong(sessionId);
    writeCounted(out, songs, [&](const Song* song) { writeLookupSong(out, *song, form.detail); });
  });
}

Payload makeRecordingIdRequest(std::span<const RecordingId> ids) {
  return makeRequest(kRecordingIdRequest, [&](DataOutput& out) {
    writeRequestHeader(out, clientIdentity());
    writeCounted(out, ids, [&](const RecordingId& id) { out.write(id); });
  });
}

Payload makeGenreRequest(std::span<const std::wstring> names) {
  return makeRequest(kGenreRequest, [&](DataOutput& out) { writeHeaderAndNames(out, names); });
}

Payload makeArtistRequest(std::span<const std::wstring> names) {
  return makeRequest(kArtistRequest, [&](DataOutput& out) {
    out.writeBoolean(false);  // not by id
    writeHeaderAndNames(out, names);
  });
}

Payload makeArtistIdRequest(std::int32_t artistId) {
  return makeRequest(kArtistIdRequest, [&](DataOutput& out) {
    out.writeBoolean(true);  // by id
    writeRequestHeader(out, clientIdentity());
    out.writeInt(1);
    out.writeInt(artistId);
  });
}

Payload makeCdRequest(std::string_view toc) {
  return makeRequest(kCdRequest, [&](DataOutput& out) { out.writeUTF(toc); });
}

Payload makeTagFeedbackRequest(std::span<const TagFeedback> items) {
  return makeRequest(kTagFeedbackRequest, [&](DataOutput& out) {
    writeCounted(out, items, [&](const TagFeedback& item) {
      out.writeByte(kTagFeedbackVersion);
      out.writeInt(item.subject);
      out.writeInt(item.field);
      out.writeUTF(item.oldText);
      out.writeUTF(item.newText);
    });
  });
}

}  // namespace velmora
