#include "processing/lookups/lookup_client.h"

#include "core/log.h"
#include "platform/clock.h"
#include "processing/lookups/apply_results.h"
#include "processing/protocol/replies.h"
#include "processing/trace_step.h"

namespace velmora {
namespace {

constexpr std::size_t kMostArtistsOfOneId = 100;

using Request = std::optional<Payload>;

LookupKind lookupKindFor(const Song& song) {
  if (song.has(SongFlag::processed)) return LookupKind::submit;
  if (song.fingerprint()) return LookupKind::fingerprint;
  return song.hasField(SongField::fileDigest) ? LookupKind::sha : LookupKind::name;
}

void adoptLimit(std::atomic<int>& limit, std::int32_t offered) {
  if (offered > 0) limit = offered;
}

void applyArtistHead(Library& library, BatchLimits& limits, const ArtistResponse& response) {
  if (response.genreVersion) library.setGenreVersion(*response.genreVersion);
  adoptLimit(limits.artistBatchSize, response.batchLimit);
}

// The records that went into one request, in the order in which the reply answers them.
template <typename Record>
class Batch {
 public:
  explicit Batch(const Watched<Record>& wanted) : wanted_(wanted) {}

  // `make` gets the records that are still in the library, under its guard.
  template <typename Make>
  Request ask(Make make) {
    const auto scope = wanted_.library().reading();
    sent_.emplace(wanted_.library(), wanted_.remaining());
    return size() > 0 ? Request(make(sent_->records())) : std::nullopt;
  }

  std::size_t size() const { return sent_->size(); }

  // The caller holds the guard.
  template <typename Result, typename Apply, typename Argument>
  void answer(const std::vector<Result>& results, Apply apply, Argument argument) const {
    for (std::size_t i = 0; i < results.size(); ++i) {
      if (Record* record = sent_->records()[i]) {
        apply(wanted_.library(), *record, results[i], argument);
      }
    }
  }

 private:
  const Watched<Record>& wanted_;
  std::optional<Watched<Record>> sent_;
};

template <typename Record>
std::vector<std::wstring> namesOf(const std::vector<Record*>& records) {
  std::vector<std::wstring> names;
  names.reserve(records.size());
  for (const Record* record : records) names.push_back(record->name());
  return names;
}

std::int32_t lookupTimeNow() { return static_cast<std::int32_t>(currentTime()); }

}  // namespace

// `ask` gives the request, if there is one to send; `apply` tells whether the reply was an answer.
template <typename Ask, typename Apply>
bool LookupClient::request(std::string_view operation, Ask ask, Apply apply) {
  try {
    reach(TraceStep::buildRequest);
    const Request message = ask();
    if (!message) return false;
    reach(TraceStep::sendRequest);
    const auto reply = transport_.talkToServerTransport(*message, stop_);
    if (!reply) return false;
    reach(TraceStep::readReply);
    const bool answered = apply(ReplyBytes(*reply));
    reach(TraceStep::requestDone);
    return answered;
  } catch (...) {
    logDebug(std::string("Exception in ").append(operation));
    return false;
  }
}

void LookupClient::adoptSongBatchLimit(LookupKind kind, std::int32_t limit) {
  if (kind == LookupKind::name) adoptLimit(limits_.nameLookupBatchSize, limit);
  if (kind == LookupKind::fingerprint) adoptLimit(limits_.fpLookupBatchSize, limit);
}

void LookupClient::talkToServer(const Watched<Song>& song) {
  Batch batch(song);
  LookupKind kind{};
  const auto make = [&](const std::vector<Song*>& songs) -> Request {
    kind = lookupKindFor(*songs.front());
    if (kind == LookupKind::submit && songs.front()->seconds < kShortestServerSongSeconds) {
      logMessage("Unexpected song less than 10 seconds in SubmitAnalysis");
      return std::nullopt;
    }
    return makeSongRequest(kind, songs);
  };
  const auto apply = [&](ReplyBytes reply) {
    const auto response = readSongResponse(reply, batch.size(), SongReplyForm::single);
    if (!response) return false;
    adoptSongBatchLimit(kind, response->batchLimit);
    const auto scope = song.library().writing();
    if (song.get()) song.get()->clearFlag(SongFlag::needsLookup);
    batch.answer(response->results, applySongResult, kind);
    return true;
  };
  request(
      "talkToServer", [&] { return batch.ask(make); }, apply);
}

bool LookupClient::doMultipleLookups(const Watched<Song>& songs, LookupKind kind) {
  if (kind == LookupKind::submit) return false;
  Batch batch(songs);
  const auto make = [&](const std::vector<Song*>& sent) { return makeSongRequest(kind, sent); };
  const auto apply = [&](ReplyBytes reply) {
    const auto response = readSongResponse(reply, batch.size(), SongReplyForm::batch);
    if (!response) return false;
    adoptSongBatchLimit(kind, response->batchLimit);
    const auto scope = songs.library().writing();
    batch.answer(response->results, applySongResult, kind);
    return true;
  };
  return request(
      "doMultipleLookups", [&] { return batch.ask(make); }, apply);
}

void LookupClient::talkToServerArtists(const Watched<Artist>& artists) {
  Batch batch(artists);
  const auto make = [](const auto& sent) { return makeArtistRequest(namesOf(sent)); };
  const auto apply = [&](ReplyBytes reply) {
    const auto response = readArtistResponse(reply, batch.size());
    if (!response) return false;
    const auto scope = artists.library().writing();
    applyArtistHead(artists.library(), limits_, *response);
    batch.answer(response->results, applyArtistResult, lookupTimeNow());
    return true;
  };
  request(
      "talkToServerArtists", [&] { return batch.ask(make); }, apply);
}

void LookupClient::talkToServerGenres(const Watched<Genre>& genres) {
  Batch batch(genres);
  const auto make = [](const auto& sent) { return makeGenreRequest(namesOf(sent)); };
  const auto apply = [&](ReplyBytes reply) {
    const auto response = readGenreResponse(reply, batch.size());
    if (!response) return false;
    adoptLimit(limits_.genreBatchSize, response->batchLimit);
    const auto scope = genres.library().writing();
    genres.library().setGenreVersion(response->genreVersion);
    batch.answer(response->results, applyGenreResult, lookupTimeNow());
    return true;
  };
  request(
      "talkToServerGenres", [&] { return batch.ask(make); }, apply);
}

std::optional<LookupClient::FoundSongs> LookupClient::doRecordingIdLookups(
    std::span<const RecordingId> ids) {
  FoundSongs found;
  const auto apply = [&](ReplyBytes reply) {
    const auto response = readSongResponse(reply, ids.size(), SongReplyForm::batch);
    if (!response) return false;
    for (const SongResult& result : response->results) {
      found.push_back(result.values ? std::make_unique<LookupResultSong>(*result.values) : nullptr);
    }
    return true;
  };
  const auto ask = [&] { return makeRecordingIdRequest(ids); };
  if (!request("doRecordingIdLookups", ask, apply)) return std::nullopt;
  return found;
}

std::wstring LookupClient::getNameFromServer(Library& library, std::int32_t artistId) {
  std::wstring name;
  const auto apply = [&](ReplyBytes reply) {
    const auto response = readArtistResponse(reply, kMostArtistsOfOneId);
    if (!response) return false;
    for (const ArtistResult& result : response->results) {
      if (result.details) name = result.details->name;
    }
    const auto scope = library.writing();
    applyArtistHead(library, limits_, *response);
    return true;
  };
  request(
      "getNameFromServer", [&] { return makeArtistIdRequest(artistId); }, apply);
  return name;
}

std::vector<SongIdentity> LookupClient::getCDInfo(std::string_view toc) {
  std::vector<SongIdentity> tracks;
  const auto apply = [&](ReplyBytes reply) {
    auto response = readCdResponse(reply);
    if (response) tracks = std::move(*response);
    return response.has_value();
  };
  request(
      "getCDInfo", [&] { return makeCdRequest(toc); }, apply);
  return tracks;
}

bool LookupClient::sendTagFeedback(std::span<const TagFeedback> items) {
  return request(
      "sendTagFeedback", [&] { return makeTagFeedbackRequest(items); }, readOkResponse);
}

}  // namespace velmora
