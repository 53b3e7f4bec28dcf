/*
 * Puts a song through up to three tests: its genre, a song filter and a nested genre set.
 * matchesSong() applies them in turn, and albums and artists are judged by whether any song is
 * left when this selector is passed to getSongs(). A fixed genre switches the genre list off.
 */
#include "mix/selectors/filter_selector.h"

#include <utility>

namespace velmora {

FilterSelector::FilterSelector(const Library& library, const SongFilter* filter,
                               const GenreSet* nested)
    : library_(library), filter_(filter), nested_(nested) {
  // The inherited tests still run when there is a genre list, and would otherwise reject what is
  // marked as excluded.
  skipExcluded = false;
}

FilterSelector::FilterSelector(const Library& library, const SongFilter* filter, const Genre& genre)
    : FilterSelector(library, filter) {
  genre_ = &genre;
}

bool FilterSelector::matchesAlbum(const Album& album) const {
  if (usesGenreList() && !GenreSet::matchesAlbum(album)) return false;
  // The genre test above only saves work. One song must pass every test: a song of the right genre
  // beside another that the filter accepts is not enough.
  return !album.getSongs(this).empty();
}

bool FilterSelector::matchesArtist(const Artist& artist) const {
  if (usesGenreList() && !GenreSet::matchesArtist(artist)) return false;
  return !artist.getSongs(this).empty();
}

bool FilterSelector::matchesSong(const Song& song) const {
  if (genre_ && song.genre() != genre_) return false;
  if (usesGenreList() && !GenreSet::matchesSong(song)) return false;
  if (filter_ && !filter_->matchesChain(&library_, &song)) return false;
  return isSelected(nested_, song);
}

bool FilterSelector::contains(const Genre& genre) const {
  if (genre_) return &genre == genre_;
  // Before the first setGenres() every genre is contained; after one with an empty list, none is.
  return !useGenreSet_ || GenreSet::contains(genre);
}

void FilterSelector::setGenres(std::vector<const Genre*> genres) {
  useGenreSet_ = true;
  GenreSet::setGenres(std::move(genres));
}

std::unique_ptr<FilterSelector> makeFilterSelector(const Library& library, std::wstring_view name) {
  if (name.empty()) return nullptr;
  if (const SongFilter* filter = library.findFilterByName(name)) {
    return std::make_unique<FilterSelector>(library, filter);
  }
  const Genre* genre = library.findGenreByName(name);
  return genre ? std::make_unique<FilterSelector>(library, nullptr, *genre) : nullptr;
}

}  // namespace velmora
