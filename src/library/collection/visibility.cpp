/*
 * Works out which songs the current view shows, and tells the listener about genres, artists and
 * albums that a visible song brings up for the first time. setViewFilter runs every song through
 * applyViewFilter, which sets the song's flag and calls announce for what belongs to it.
 */
#include <utility>

#include "library/library.h"

namespace velmora {

void Library::setViewFilter(std::unique_ptr<SongFilter> filter, ListenerArg arg) {
  // A null filter becomes an empty view filter, so viewFilter_ is set from here on.
  viewFilter_ = filter ? std::move(filter) : std::make_unique<SongFilter>(FilterKind::view);
  for (Song* song : songs()) applyViewFilter(*song, arg);
  for (Artist* artist : artists()) artist->rebuildGenres();
}

void Library::applyViewFilter(Song& song, ListenerArg arg) {
  const ArtistRole role = artistRole;
  const bool passes = !hasConditions(viewFilter_.get()) || viewFilter_->matchesChain(this, &song);
  // When a particular role is chosen, a song without an artist in it is hidden even if the filter
  // accepts it.
  const bool visible = passes && (role == ArtistRole::any || song.getArtist(role));
  song.setFlag(SongFlag::filteredOut, !visible);
  if (!visible) return;

  announce(*song.genre(), arg);
  for (Artist* artist : song.getArtists()) {
    if (song.hasArtistInRole(artist, role)) announce(*artist, arg);
  }
  announce(*song.album(), arg);
}

void Library::announce(Genre& genre, ListenerArg arg) {
  // The mark is cleared even when there is no listener, and before the call, so a genre is not
  // announced twice.
  if (std::exchange(genre.unannounced, false) && listener_)
    listener_->genreAdded(*this, genre, arg);
}

void Library::announce(Album& album, ListenerArg arg) {
  if (std::exchange(album.unannounced, false) && listener_)
    listener_->albumAdded(*this, album, arg);
}

void Library::announce(Artist& artist, ListenerArg arg) {
  if (!artist.has(ArtistFlag::unannounced)) return;
  artist.setFlag(ArtistFlag::unannounced, false);
  if (listener_) listener_->artistAdded(*this, artist, arg);
}

}  // namespace velmora
