/*
 * Checks that the records of a library agree with each other, and lists titles for comparison.
 * inconsistencyOf() follows the links from each song to its genre, album and artists, then from
 * each artist back to its albums and genres, and last checks the order of tracks and the positions
 * of genres. It stops at the first fault and returns its text, so later faults stay hidden until
 * that one is gone.
 */
#include "support/library_checks.h"

#include <algorithm>

#include "library/records/song_order.h"

namespace velmora {
namespace {

template <class Record>
bool holdsOnce(const std::vector<Record*>& records, const Record* record) {
  // Compares pointers, not names. A record listed twice fails just like a missing one, so "not
  // listed" can also mean listed twice.
  return std::ranges::count(records, record) == 1;
}

std::string inconsistencyOfSong(const Library& library, const Song& song) {
  if (!library.findSong(song.folder(), song.fileName())) return "a song cannot be found";
  if (!holdsOnce(library.genres(), song.genre())) return "a song's genre is not listed";
  if (!holdsOnce(library.albums(), song.album())) return "a song's album is not listed";
  // The album was found in the library's list above, so it can be followed here.
  if (!holdsOnce(song.album()->songs(), &song)) return "a song is not in its album";
  if (!song.artist()) return "a song has no artist";
  for (const Artist* artist : song.getArtists()) {
    if (!holdsOnce(library.artists(), artist)) return "a song's artist is not listed";
    if (!holdsOnce(artist->albums(), song.album())) return "an artist lacks an album";
  }
  return {};
}

std::string inconsistencyOfArtist(const Library& library, const Artist& artist) {
  if (!library.findArtistByName(artist.name())) return "an artist cannot be found";
  if (artist.albums().empty()) return "an artist has no album";
  for (const Album* album : artist.albums()) {
    if (!holdsOnce(library.albums(), album)) return "an artist's album is not listed";
    // The reverse of the check by song: it catches an album that stayed with an artist after its
    // last song by that artist went.
    if (!album->hasArtist(&artist)) return "an artist keeps an album it has left";
  }
  for (const Genre* genre : artist.genres()) {
    if (!holdsOnce(library.genres(), genre)) return "an artist's genre is not listed";
  }
  return {};
}

}  // namespace

std::string inconsistencyOf(const Library& library) {
  if (!std::ranges::is_sorted(library.songs(), lessByLocation)) return "the songs are out of order";
  for (const Song* song : library.songs()) {
    if (auto fault = inconsistencyOfSong(library, *song); !fault.empty()) return fault;
  }
  for (const Artist* artist : library.artists()) {
    if (auto fault = inconsistencyOfArtist(library, *artist); !fault.empty()) return fault;
  }
  for (const Album* album : library.albums()) {
    // Equal track numbers pass, such as several songs with track 0.
    if (!std::ranges::is_sorted(album->songs(), {}, &Song::track)) return "tracks are out of order";
  }
  for (const Genre* genre : library.genres()) {
    // With at(), an index beyond the list throws instead of reading outside it.
    if (library.genres().at(genre->index()) != genre) return "a genre's index is not its position";
  }
  return {};
}

std::vector<std::wstring> titlesOf(const std::vector<Song*>& songs) {
  std::vector<std::wstring> titles;
  for (const Song* song : songs) titles.push_back(song->title());
  return titles;
}

}  // namespace velmora
