/*
 * Decodes the server's replies. Each public reader hands readReply the class that it expects and a
 * function for the body; readReply checks the class name and the version, runs that function and
 * then checks that the bytes sufficed. A reply of another class gives no result, while a bad
 * version or a damaged body throws Error. Fields carry no markers, so they must be read in exactly
 * this order, the unused ones included.
 */
#include "processing/protocol/replies.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/log.h"
#include "core/streams/memory_streams.h"
#include "processing/protocol/message.h"
#include "processing/trace_step.h"

namespace velmora {
namespace {

// errorVersionComplaint is for an ErrorResponse that arrives in place of the expected class, so
// its wording depends on what was asked.
struct ReplyClass {
  std::string_view name;
  int newestVersion;
  const char* versionComplaint = kUnsupportedVersion;
  const char* errorVersionComplaint = kUnsupportedVersion;
};

constexpr const char* kBadErrorVersion = "Unsupported version: ErrorResponse";
constexpr ReplyClass kSongResponse{"SongResponse", 6};
constexpr ReplyClass kGenreResponse{"GenreResponse", 1};
constexpr ReplyClass kArtistResponse{"ArtistResponse", 4, "Unsupported version: ArtistResponse",
                                     kBadErrorVersion};
constexpr ReplyClass kCdResponse{"CDResponse", 1, "Unsupported version: CDResponse",
                                 kBadErrorVersion};
constexpr ReplyClass kOkResponse{"OKResponse", 2, kUnsupportedVersion, kBadErrorVersion};

constexpr int kNewestSongResult = 3;
constexpr std::int32_t kResultConfirmed = 0x1;
constexpr std::int32_t kResultHasValues = 0x2;
constexpr std::int32_t kResultHasRecordingId = 0x4;
constexpr std::int32_t kResultHasPrint = 0x8;

// No record of a reply is shorter than an int.
constexpr std::size_t kSmallestRecord = 4;
constexpr std::size_t kMostTracksOfADisc = 999;

bool isClass(std::wstring_view className, std::string_view name) {
  return std::ranges::equal(className, std::string(kMessagePackage).append(name));
}

void logErrorResponse(DataInput& in, const ReplyClass& expected) {
  readVersionUpTo(in, 1, expected.errorVersionComplaint);
  in.readByte();  // the kind of error
  logMessage(in.readUTF());
}

template <typename ReadBody>
auto readReply(ReplyBytes reply, const ReplyClass& expected, ReadBody readBody)
    -> std::optional<std::invoke_result_t<ReadBody, DataInput&, int>> {
  MemoryDataInput in(reply);
  reach(TraceStep::readReplyClass);
  const std::wstring className = in.readUTF();
  if (!isClass(className, expected.name)) {
    if (isClass(className, "ErrorResponse")) logErrorResponse(in, expected);
    return std::nullopt;
  }
  reach(TraceStep::readReplyBody);
  auto body = readBody(in, readVersionUpTo(in, expected.newestVersion, expected.versionComplaint));
  // Checked once after the whole body, so that the readers need not test each field and values
  // from a short reply are never returned. Bytes left over are accepted.
  if (in.ranShort() || in.failed()) throw Error("reply ends early");
  return body;
}

// A negative count reads as 0, and one that the remaining bytes cannot hold throws before the
// vector is sized. Records beyond `most` are not even read: with 3 items sent and a count of 5,
// two stay in the stream. A list with a real limit must therefore be the last thing read from a
// reply.
template <typename ReadRecord>
auto readCounted(DataInput& in, std::size_t most, ReadRecord readRecord) {
  const std::int32_t count = std::max(in.readInt(), 0);
  if (!in.canHold(count, kSmallestRecord)) throw Error("reply is shorter than its count");
  std::vector<decltype(readRecord())> records(std::min<std::size_t>(count, most));
  std::ranges::generate(records, readRecord);
  return records;
}

// The limit is followed by a number that we have no use for.
std::int32_t readBatchLimit(DataInput& in) {
  const std::int32_t limit = in.readInt();
  in.readInt();
  return limit;
}

// Every song record has a version byte of its own, apart from the reply's. With flags 0x7, version
// 3 reads the values and then the recording id; version 2 ignores bit 0x4 and reads no bytes for
// it.
SongResult readSongResult(DataInput& in) {
  const int version = readVersionUpTo(in, kNewestSongResult);
  SongResult result;
  if (version >= 2) result.serverValue = in.readInt();
  const std::int32_t flags = in.readInt();
  result.confirmed = (flags & kResultConfirmed) != 0;
  if (flags & kResultHasValues) in.readShorts(result.values.emplace());
  if (version >= 3 && (flags & kResultHasRecordingId)) in.read(result.recordingId.emplace());
  if (flags & kResultHasPrint) result.fingerprint.emplace().read(in);
  return result;
}

Profile readServerProfile(DataInput& in) {
  Profile profile;
  for (double& value : profile.values) {
    value = in.readDouble();
    // It would spread into every distance that the artist's songs take part in.
    if (!std::isfinite(value)) throw Error("profile value is not a number");
  }
  profile.sampleCount = in.readInt();
  return profile;
}

ArtistResult::Details readArtistDetails(DataInput& in) {
  ArtistResult::Details details;
  // No limit here, because more fields follow the ids: an unread id would be taken for
  // serverValue2.
  details.ids = readCounted(in, SIZE_MAX, [&] { return in.readInt(); });
  details.serverValue2 = in.readInt();
  details.name = in.readUTF();
  in.readUTF();  // unused
  return details;
}

// `version` is the reply's, as artist records have none of their own.
ArtistResult readArtistResult(DataInput& in, int version) {
  ArtistResult result;
  result.serverId = in.readInt();
  result.serverValue = in.readInt();
  if (in.readBoolean()) result.profile = readServerProfile(in);
  if (version >= 3) result.details = readArtistDetails(in);
  if (version >= 4 && in.readBoolean()) in.read(result.serverUid.emplace());
  return result;
}

}  // namespace

std::optional<SongResponse> readSongResponse(ReplyBytes reply, std::size_t itemsSent,
                                             SongReplyForm form) {
  return readReply(reply, kSongResponse, [&](DataInput& in, int version) {
    SongResponse response;
    if (version >= 5) in.readInt();  // unused
    if (version >= 4) response.batchLimit = readBatchLimit(in);
    // A version 1 reply does not show whether it holds this number, so the caller has to tell by
    // `form`.
    if (version >= 2 || form == SongReplyForm::batch) in.readLong();  // unused
    response.results = readCounted(in, itemsSent, [&] { return readSongResult(in); });
    return response;
  });
}

std::optional<GenreResponse> readGenreResponse(ReplyBytes reply, std::size_t itemsSent) {
  return readReply(reply, kGenreResponse, [&](DataInput& in, int) {
    GenreResponse response;
    response.batchLimit = in.readInt();
    response.genreVersion = in.readInt();
    response.results = readCounted(in, itemsSent, [&] {
      // The braces matter: they fix the order of the two reads from left to right, which
      // parentheses would not.
      return GenreResult{in.readInt(), in.readInt()};
    });
    return response;
  });
}

std::optional<ArtistResponse> readArtistResponse(ReplyBytes reply, std::size_t itemsSent) {
  return readReply(reply, kArtistResponse, [&](DataInput& in, int version) {
    ArtistResponse response;
    // Newer than the batch limit, yet placed ahead of it, so these two lines cannot be swapped.
    if (version >= 3) response.genreVersion = in.readInt();
    if (version >= 2) response.batchLimit = readBatchLimit(in);
    response.results = readCounted(in, itemsSent, [&] { return readArtistResult(in, version); });
    return response;
  });
}

std::optional<std::vector<SongIdentity>> readCdResponse(ReplyBytes reply) {
  return readReply(reply, kCdResponse, [](DataInput& in, int) {
    // The number of tracks is not known beforehand, so a fixed limit stands in for the count of
    // items sent.
    return readCounted(in, kMostTracksOfADisc, [&] { return readSongIdentityRecord(in); });
  });
}

bool readOkResponse(ReplyBytes reply) {
  const auto readBody = [](DataInput& in, int version) {
    if (version >= 2) in.readInt();
    // The number is read so that a reply too short to hold it throws; its value is dropped, and
    // only its presence counts.
    return in.readLong();
  };
  return readReply(reply, kOkResponse, readBody).has_value();
}

}  // namespace velmora
