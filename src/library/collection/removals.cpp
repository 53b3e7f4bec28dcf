/*
 * Takes records out of the library and tells the observers, then the listener. Removing a song
 * detaches it first and then tries its genre, album and artists, each of which goes only if
 * nothing uses it any more. Every method holds the released record in a local owner, so it stays
 * alive through the notices and is deleted on return.
 */
#include "library/library.h"

namespace velmora {

bool Library::removeSong(Song& song, ListenerArg arg) {
  const std::unique_ptr<Song> owned = songs_.release(song);
  if (!owned) return false;
  markDirty();
  touchUpdateTime();

  // Read before the setters below clear them, as the cleanup still needs the former records.
  Genre* const genre = song.genre();
  Album* const album = song.album();
  const std::vector<Artist*> songArtists = song.getArtists();
  song.setGenre(nullptr);
  song.setAlbum(nullptr);
  for (const ArtistRole role : kArtistRoles) song.setArtist(role, nullptr);

  if (genre) removeGenre(*genre, arg);
  if (album) removeAlbum(*album, arg);
  for (Artist* artist : songArtists) removeArtist(*artist, arg);

  removalObservers_.tell(&RemovalObserver::songRemoved, song);
  if (listener_) listener_->songRemoved(*this, song, arg);
  return true;
}

bool Library::removeGenre(Genre& genre, ListenerArg arg) {
  const auto owned = genre.isUsed() ? nullptr : genres_.release(&genre);
  if (!owned) return false;

  // Closes the gap in the numbering: when index 1 of 0, 1, 2 goes, the genre at 2 becomes 1.
  std::int32_t index = 0;
  for (Genre* remaining : genres()) remaining->index_ = index++;
  // No artist may keep a pointer to the genre, which is deleted on return.
  for (Artist* artist : artists()) artist->removeGenre(&genre);

  removalObservers_.tell(&RemovalObserver::genreRemoved, genre);
  if (listener_) listener_->genreRemoved(*this, genre, arg);
  return true;
}

bool Library::removeAlbum(Album& album, ListenerArg arg) {
  const auto owned = album.songs().empty() ? albums_.release(&album) : nullptr;
  if (!owned) return false;

  removalObservers_.tell(&RemovalObserver::albumRemoved, album);
  if (listener_) listener_->albumRemoved(*this, album, arg);
  return true;
}

bool Library::removeArtist(Artist& artist, ListenerArg arg) {
  const auto owned = artist.albums().empty() ? artists_.release(&artist) : nullptr;
  if (owned) tellOfRemoval(artist, arg);
  return owned != nullptr;
}

void Library::tellOfRemoval(Artist& artist, ListenerArg arg) {
  removalObservers_.tell(&RemovalObserver::artistRemoved, artist);
  if (listener_) listener_->artistRemoved(*this, artist, arg);
}

}  // namespace velmora
