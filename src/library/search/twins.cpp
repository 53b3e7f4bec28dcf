#include <cstddef>
#include <cstdlib>

#include "library/library.h"
#include "library/records/name_order.h"

namespace velmora {
namespace {

// Two songs of one name are one recording when their lengths differ by less than this.
constexpr int kLengthToleranceSeconds = 10;

bool isProcessed(const Song* song) { return song && song->has(SongFlag::processed); }

// How many songs ahead of the one compared a walk over the whole library fetches.
constexpr std::size_t kPrefetchDistance = 16;

void prefetchNothing(const Song&) {}

// The first match that is processed, else the last that is analysed, else the first. `prefetch`
// is told of each song a little before it is compared.
template <class Matches, class Prefetch = decltype(&prefetchNothing)>
Song* bestMatch(const std::vector<Song*>& songs, Matches matches,
                Prefetch prefetch = &prefetchNothing) {
  Song* choice = nullptr;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (i + kPrefetchDistance < songs.size()) prefetch(*songs[i + kPrefetchDistance]);
    Song* const song = songs[i];
    if (!matches(*song)) continue;
    if (isProcessed(song)) return song;
    if (!choice || song->isAnalysed()) choice = song;
  }
  return choice;
}

// The archive is asked only when the library has no processed match, and wins only with a better
// one.
template <class Search>
Song* searchWithArchive(const Library& library, ListenerArg arg, Search search) {
  Song* const local = search(library);
  if (isProcessed(local)) return local;
  const Library* archive = library.loadArchive(arg);
  Song* const archived = archive ? search(*archive) : nullptr;
  return !local || isProcessed(archived) ? archived : local;
}

}  // namespace

Song* Library::findSongByFingerprint(const Song* skip, const Fingerprint& print,
                                     ListenerArg arg) const {
  return searchWithArchive(*this, arg, [&](const Library& library) {
    // The songs are in the order of their locations, not of their places in memory.
    return bestMatch(
        library.songs(),
        [&](const Song& song) { return &song != skip && song.isSameRecording(print); },
        [](const Song& song) { song.prefetchForRecording(); });
  });
}

Song* Library::findSongByName(std::wstring_view artistName, std::wstring_view title, int seconds,
                              ListenerArg arg) const {
  return searchWithArchive(*this, arg, [&](const Library& library) -> Song* {
    const Artist* artist = library.findArtistByName(artistName);
    if (!artist) return nullptr;
    return bestMatch(artist->getSongs(), [&](const Song& song) {
      return std::abs(std::int64_t{song.seconds} - seconds) < kLengthToleranceSeconds &&
             compareNames(song.title(), title) == 0;
    });
  });
}

}  // namespace velmora
