/*
 * Collects the songs and albums of the artists in use, and describes them. The artist role decides
 * which albums count and whether songs need to be cleared of repeats. getSongs() renews the tally
 * that getDescription() then adds to the name.
 */
#include "mix/sources/by_artists.h"

#include <unordered_set>

#include "core/bounded_sort.h"
#include "core/text/loose.h"

namespace velmora {
namespace {

// When any role counts, a song that two of the artists share has been collected twice.
void sortByTitleWithoutRepeats(Songs& songs) {
  // Repeats are told by the song itself, not by its title, so two songs of the same title both
  // stay.
  std::unordered_set<const Song*> seen;
  std::erase_if(songs, [&](const Song* song) { return !seen.insert(song).second; });
  boundedSort(
      songs, [](const Song* a, const Song* b) { return compareLoose(a->title(), b->title()) < 0; });
}

}  // namespace

std::vector<Album*> ByArtists::getAlbums(const SongSink& sink, const Library& library) const {
  const ArtistRole role = artistRole;
  std::vector<Album*> albums;
  for (const Artist* artist : used_) {
    for (Album* album : artist->albums()) {
      const bool playsRole = role == ArtistRole::any || album->hasArtistInRole(artist, role);
      // An album that several of the artists share is added at the first of them only.
      if (playsRole && sink.acceptAlbum(*album) && !contains(albums, album))
        albums.push_back(album);
    }
  }
  boundedSort(albums, Album::lessByName(library.albumsByFolder()));
  return albums;
}

Songs ByArtists::getSongs(const SongSink& sink) {
  Songs songs;
  tally_ = {};
  for (const Artist* artist : used_)
    tally_.inAll += artist->collectSongs(songs, sink.getSelector());
  // The songs of a single artist keep the order in which they were collected.
  if (artistRole == ArtistRole::any && used_.size() > 1) sortByTitleWithoutRepeats(songs);
  tally_.shown = static_cast<int>(songs.size());
  return songs;
}

std::wstring ByArtists::getDescription() const {
  const SourceText several =
      plural_ ? SourceText::severalArtistsPlural : SourceText::severalArtists;
  // The wording for several also serves when no artist is left, where front() would be invalid.
  const std::wstring name =
      used_.size() == 1 ? textOf(SourceText::oneArtist, used_.front()->name()) : textOf(several);
  return name + tally_.note();
}

void ByArtists::artistRemoved(const Artist& artist) {
  // An artist can stand in both lists, and a pointer left in either would dangle.
  std::erase(named_, &artist);
  std::erase(used_, &artist);
}

}  // namespace velmora
