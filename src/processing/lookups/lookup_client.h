#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "processing/lookups/lookup_result_song.h"
#include "processing/lookups/watched.h"
#include "processing/protocol/requests.h"
#include "processing/transport/transport.h"

namespace velmora {

// The server takes no shorter song, neither by name nor as a submission.
inline constexpr int kShortestServerSongSeconds = 10;

// How many items go into one request. The server's replies adjust them.
struct BatchLimits {
  static constexpr int kInitial = 10;

  std::atomic<int> nameLookupBatchSize = kInitial;
  std::atomic<int> fpLookupBatchSize = kInitial;
  std::atomic<int> artistBatchSize = kInitial;
  std::atomic<int> genreBatchSize = kInitial;
};

// Asks the lookup server, one request for each call, and writes its answers into the library.
//
// Call it outside the library's guard: it takes that to build the request and again to apply the
// reply, and skips the records that have left in between. Nothing throws; a failure changes
// nothing.
class LookupClient {
 public:
  LookupClient(Transport& transport, BatchLimits& limits, std::stop_token stop = {})
      : transport_(transport), limits_(limits), stop_(std::move(stop)) {}

  // Submits a processed song, and looks any other up by the best that it has: its fingerprint, its
  // digest or its name.
  void talkToServer(const Watched<Song>& song);

  // True when the server answered. A batch cannot be submitted.
  bool doMultipleLookups(const Watched<Song>& songs, LookupKind kind);

  void talkToServerArtists(const Watched<Artist>& artists);
  void talkToServerGenres(const Watched<Genre>& genres);

  // One entry for each record of the reply, null where the server has no values.
  using FoundSongs = std::vector<std::unique_ptr<LookupResultSong>>;
  std::optional<FoundSongs> doRecordingIdLookups(std::span<const RecordingId> ids);

  // Empty when the server gives none.
  std::wstring getNameFromServer(Library& library, std::int32_t artistId);
  std::vector<SongIdentity> getCDInfo(std::string_view toc);

  // True when the server acknowledged it.
  bool sendTagFeedback(std::span<const TagFeedback> items);

 private:
  template <typename Ask, typename Apply>
  bool request(std::string_view operation, Ask ask, Apply apply);

  void adoptSongBatchLimit(LookupKind kind, std::int32_t limit);

  Transport& transport_;
  BatchLimits& limits_;
  std::stop_token stop_;
};

}  // namespace velmora
