// A reply of the lookup server: the library that takes it in must still mix and save.

#include "core/bytes.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/targets/library_use.h"
#include "processing/lookups/apply_results.h"
#include "processing/protocol/message.h"
#include "support/cache_image.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

// Three places rely on this count: it is passed to the song, artist and genre readers, it limits
// the results that are accepted, and it is the number of songs that applyAndUse makes to receive
// them.
constexpr std::size_t kItemsSent = 3;
constexpr std::int32_t kLookupTime = 1'200'000'000;

// Reads a reply, and gives nothing for one that is refused.
template <class Reader, class... Arguments>
auto tryReading(Reader read, const Arguments&... arguments) -> decltype(read(arguments...)) {
  // Only Error counts as a refusal. Any other exception passes through and ends the run, so a
  // reader that fails in an unplanned way is noticed. The empty braces build the reader's own
  // return type, which is an empty optional for the replies that go to applyAndUse.
  try {
    return read(arguments...);
  } catch (const Error&) {
    return {};
  }
}

template <class Response, class Apply>
void applyAndUse(const std::optional<Response>& response, Apply apply) {
  // A refused reply is a good outcome for arbitrary bytes, so there is nothing left to check.
  if (!response) return;
  // Must come before the loop that applies the results, because result i goes to song i and a
  // fourth result would index past the three songs.
  require(response->results.size() <= kItemsSent, "more results than were asked for");

  // A new library for each reply keeps the results of one reader from hiding or causing trouble in
  // the next.
  Library library;
  for (std::size_t i = 0; i < kItemsSent; ++i) {
    const std::wstring name = std::to_wstring(i);
    Song& song = addSong(library, {.title = name, .artist = name, .album = name, .genre = name});
    // Gives the songs three different starting states: song 0 has no adopted values, song 1 gets
    // level(1) with false, and song 2 gets level(2) with true.
    if (i > 0) adoptValues(song, level(static_cast<int>(i)), i > 1);
  }
  for (std::size_t i = 0; i < response->results.size(); ++i) {
    apply(library, *library.songs()[i], response->results[i]);
  }
  // Runs after all results are in, so the mixes and the reload work on statistics that include
  // them.
  library.updateStatistics();
  mixEveryWay(library);
  reloaded(library);
}

// The same bytes go to five readers, and to the song reader twice, once for each form. An input
// that one of them refuses can still be accepted by another.
void runServerReply(std::string_view input) {
  const ReplyBytes reply = asBytes(input);
  for (const SongReplyForm form : {SongReplyForm::single, SongReplyForm::batch}) {
    const LookupKind kind = form == SongReplyForm::single ? LookupKind::name : LookupKind::sha;
    applyAndUse(tryReading(readSongResponse, reply, kItemsSent, form),
                [&](Library& library, Song& song, const SongResult& result) {
                  applySongResult(library, song, result, kind);
                });
  }
  applyAndUse(tryReading(readArtistResponse, reply, kItemsSent),
              [](Library& library, Song& song, const ArtistResult& result) {
                // The song has an artist to dereference because applyAndUse gives each song a name
                // for artist, album and genre; the genre below relies on the same.
                applyArtistResult(library, *song.artist(), result, kLookupTime);
              });
  applyAndUse(tryReading(readGenreResponse, reply, kItemsSent),
              [](Library& library, Song& song, const GenreResult& result) {
                applyGenreResult(library, *song.genre(), result, kLookupTime);
              });
  // These two replies have no results to apply to a library, so just the reading is exercised and
  // what it returns is dropped.
  tryReading(readCdResponse, reply);
  tryReading(readOkResponse, reply);
}

// A reply starts with the package and the message name joined into one text, followed by the
// version as a byte.
CacheImage replyHead(std::string_view name, int version) {
  return CacheImage().text(std::string(kMessagePackage).append(name)).byte(version);
}

// Builds a reply for each of the five readers, and an ErrorResponse besides. Starting from
// well-formed heads lets changed inputs get past the name and version and into the fields behind
// them.
Seeds serverReplySeeds() {
  CacheImage songs = replyHead("SongResponse", 6).run(3, 4, 50).int64(0).int32(2);
  songs.byte(3).int32(9).int32(0xF).run(35, 2, -17).run(16, 1, 1).run(280, 2, 0).run(4, 1, 40);
  songs.byte(1).int32(0x2).run(35, 2, 100);

  CacheImage artists = replyHead("ArtistResponse", 4).run(3, 4, 50).int32(2);
  artists.run(2, 4, 7).byte(0).int32(0).int32(0).text("").text("").byte(0);
  artists.run(2, 4, 7).byte(1);
  // Gives 35 different values, 0.5 to 34.5, so none of them equals its neighbour.
  for (int i = 0; i < 35; ++i) artists.real(i + 0.5);
  artists.int32(12).int32(2).run(3, 4, 40).text("Ann").text("").byte(1).run(16, 1, 1);

  CacheImage disc = replyHead("CDResponse", 1).int32(1).byte(3).int16(1999).byte(0).int16(7);
  disc.text("Title").text("Artist").text("Album").text("Rock").int32(200).byte(0).byte(0);

  Seeds seeds;
  for (const CacheImage& reply :
       {songs, artists, disc, replyHead("GenreResponse", 1).run(2, 4, 5).int32(2).run(4, 4, 1),
        replyHead("OKResponse", 2).int32(0).int64(0),
        replyHead("ErrorResponse", 1).byte(5).text("No")}) {
    seeds.emplace_back(asText(reply.bytes));
  }
  return seeds;
}

}  // namespace

const FuzzTarget kServerReplyTarget = {"server_reply", runServerReply, serverReplySeeds, 4096};

}  // namespace velmora
