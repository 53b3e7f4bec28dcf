/*
 * Works out the words that need more than one plain read of the song. Artist and album are checked
 * for null before use, and two of the counts come from getFieldNumber instead of a record's own
 * list.
 */
#include "filter/nodes/word_nodes.h"

#include <set>

#include "library/filters/filter_field.h"
#include "library/records/album.h"
#include "library/records/artist.h"

namespace velmora::song_words {
namespace {

constexpr std::wstring_view kSpotKey = L"voxcue";

std::size_t countGenres(const std::vector<Song*>& songs) {
  // The set keeps one entry for each Genre object, compared by address: songs with genres A, A and
  // B give 2.
  std::set<const Genre*> genres;
  for (const Song* song : songs) genres.insert(song->genre());
  return genres.size();
}

}  // namespace

bool songSpot(const Song& song) {
  return !song.getProperty(SongField::properties, kSpotKey).empty();
}

bool artistSpot(const Song& song) {
  return song.artist() && !song.artist()->getProperty(ArtistField::properties, kSpotKey).empty();
}

std::size_t artistTracks(const Song& song) {
  return getFieldNumber(song, FilterField::artistTracks);
}

std::size_t artistAlbums(const Song& song) {
  return song.artist() ? song.artist()->albums().size() : 0;
}

std::size_t artistGenres(const Song& song) {
  // Goes through all songs of the artist on each evaluation, which is why ArtistGenresNode carries
  // a high cost.
  return song.artist() ? countGenres(song.artist()->getSongs()) : 0;
}

std::size_t albumTracks(const Song& song) {
  return song.album() ? song.album()->songs().size() : 0;
}

std::size_t albumArtists(const Song& song) {
  return getFieldNumber(song, FilterField::albumArtists);
}

std::size_t albumGenres(const Song& song) {
  return song.album() ? countGenres(song.album()->songs()) : 0;
}

}  // namespace velmora::song_words
