/*
 * Lists the songs of some albums, album by album, and describes them with a tally of how many the
 * sink let through.
 */
#include "mix/sources/by_albums.h"

namespace velmora {

Songs ByAlbums::getSongs(const SongSink& sink) {
  Songs songs;
  for (const Album* album : albums_) appendAll(songs, album->songs());
  tally_.inAll = static_cast<int>(songs.size());
  std::erase_if(songs, [&](const Song* song) { return !sink.acceptSong(*song); });
  // Of 12 songs with 2 refused, inAll is 12 and shown is 10.
  tally_.shown = static_cast<int>(songs.size());
  return songs;
}

std::wstring ByAlbums::getDescription() const {
  // With no album left, the wording for several is used.
  const std::wstring name = albums_.size() == 1
                                ? textOf(SourceText::oneAlbum, albums_.front()->name())
                                : textOf(SourceText::severalAlbums);
  return name + tally_.note();
}

}  // namespace velmora
