/*
 * Answers genre tests from a table of flags, one per genre index, so that a test is a single
 * lookup however many genres are held. The list of genres is the source, and rebuild() derives the
 * table from it. An empty table means no restriction by genre.
 */
#include "mix/selectors/genre_set.h"

#include <algorithm>
#include <utility>

#include "mix/song_lists.h"

namespace velmora {

bool GenreSet::matchesAlbum(const Album& album) const {
  if (skipExcluded && album.unannounced) return false;
  const auto hasOurGenre = [this](const Song* song) { return holds(song->genre()); };
  return byIndex_.empty() || std::ranges::any_of(album.songs(), hasOurGenre);
}

bool GenreSet::matchesArtist(const Artist& artist) const {
  if (skipExcluded && artist.has(ArtistFlag::unannounced)) return false;
  const auto isOurs = [this](const Genre* genre) { return holds(genre); };
  return byIndex_.empty() || std::ranges::any_of(artist.genres(), isOurs);
}

bool GenreSet::matchesSong(const Song& song) const {
  if (skipExcluded && song.has(SongFlag::filteredOut)) return false;
  return byIndex_.empty() || holds(song.genre());
}

// With no genre held this is false, although the match functions then let every genre through.
bool GenreSet::contains(const Genre& genre) const { return holds(&genre); }

bool GenreSet::holds(const Genre* genre) const {
  // The table ends at the highest index held, so a genre beyond it is simply not held.
  return genre && genre->index() < std::ssize(byIndex_) && byIndex_[genre->index()];
}

void GenreSet::setGenres(std::vector<const Genre*> genres) {
  genres_ = std::move(genres);
  rebuild();
}

void GenreSet::clear() {
  genres_.clear();
  rebuild();
}

void GenreSet::remove(const Genre& genre) { eraseFirst(genres_, &genre); }

void GenreSet::rebuild() {
  byIndex_.clear();
  for (const Genre* genre : genres_) {
    // Genres with indexes 2 and 5 grow the table to three and then six flags.
    if (genre->index() >= std::ssize(byIndex_)) byIndex_.resize(genre->index() + 1);
    byIndex_[genre->index()] = true;
  }
}

}  // namespace velmora
