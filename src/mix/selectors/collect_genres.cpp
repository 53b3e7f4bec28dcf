/*
 * Reduces songs, albums or artists to their distinct genres, and hands these to a genre set in
 * place of what it held. The overloads for several albums or artists gather all the songs in one
 * list first, so that a genre they share is passed on once.
 */
#include "mix/selectors/collect_genres.h"

#include <utility>

namespace velmora {

void collectGenres(GenreSet& receiver, SongSpan songs) {
  std::vector<const Genre*> genres;
  for (const Song* song : songs) {
    if (!contains(genres, song->genre())) genres.push_back(song->genre());
  }
  // Without songs the list is empty, and a plain GenreSet then stops restricting by genre.
  receiver.setGenres(std::move(genres));
}

void collectGenres(GenreSet& receiver, std::span<Artist* const> artists) {
  Songs songs;
  for (const Artist* artist : artists) artist->collectSongs(songs);
  collectGenres(receiver, songs);
}

void collectGenres(GenreSet& receiver, std::span<Album* const> albums) {
  Songs songs;
  for (const Album* album : albums) appendAll(songs, album->songs());
  collectGenres(receiver, songs);
}

void collectGenres(GenreSet& receiver, const Song& song) { receiver.setGenres({song.genre()}); }

void collectGenres(GenreSet& receiver, const Artist& artist) {
  collectGenres(receiver, artist.getSongs());
}

void collectGenres(GenreSet& receiver, const Album& album) {
  collectGenres(receiver, album.songs());
}

}  // namespace velmora
