/*
 * Moves a song to another artist, album, genre or location and cleans up behind it. The artist,
 * album and genre setters return false if nothing would change; otherwise they link the new record
 * first and then offer the former one for removal, which succeeds only once it is unused.
 */
#include "core/log.h"
#include "library/collection/location.h"
#include "library/library.h"

namespace velmora {

bool Library::setSongArtist(Song& song, ArtistRole role, Artist* artist, ListenerArg arg) {
  Artist* const former = song.getArtist(role);
  if (artist == former) return false;
  song.setArtist(role, artist);

  Album* const album = song.album();
  if (artist && album) artist->addAlbum(album);
  if (artist && song.hasArtistInRole(artist, artistRole)) artist->addGenreForSong(song);
  if (former) {
    // The album may still have the former artist through another song or role.
    if (album && !album->hasArtist(former)) former->removeAlbum(album);
    former->rebuildGenres();
    // The song may still name this artist in another role.
    if (!song.hasArtist(former)) removeArtist(*former, arg);
  }
  return true;
}

bool Library::setSongAlbum(Song& song, Album& album, ListenerArg arg) {
  Album* const former = song.album();
  if (&album == former) return false;
  song.setAlbum(&album);
  if (former) removeAlbum(*former, arg);
  return true;
}

bool Library::setSongGenre(Song& song, Genre& genre, ListenerArg arg) {
  Genre* const former = song.genre();
  if (&genre == former) return false;
  song.setGenre(&genre);

  for (Artist* artist : song.getArtists()) {
    // Other songs may still carry the former genre, so it cannot simply be struck off; without a
    // former one, adding is enough.
    if (former) {
      artist->rebuildGenres();
    } else {
      artist->addGenreForSong(song);
    }
  }
  if (former) removeGenre(*former, arg);
  return true;
}

bool Library::setSongLocation(Song& song, std::optional<std::wstring_view> folder,
                              std::optional<std::wstring_view> fileName) {
  // An omitted part keeps its present value. The song stores the addresses of these strings, so
  // they must be interned ones, not temporaries.
  if (!songs_.relocate(song, internString(folder.value_or(song.folder())),
                       internString(fileName.value_or(song.fileName())))) {
    logMessage("Unexpected call to setSongLocation (missing song).");
    return false;
  }
  markDirty();
  return true;
}

bool Library::setSongFullLocation(Song& song, std::wstring_view path) {
  const auto location = splitLocation(path);
  // A path such as "Music\" splits into a folder and an empty file name, and is refused.
  if (!location || location->fileName.empty()) {
    logMessage("Unexpected call to setSongFullLocation (bad path).");
    return false;
  }
  return setSongLocation(song, location->folder, location->fileName);
}

}  // namespace velmora
