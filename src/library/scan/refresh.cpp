/*
 * Brings the library's songs up to date with their files. refresh() hands each song to
 * refreshSong(), which rereads the tags when the file's modification time differs from the stored
 * one. A file that is gone is first sought through the listener; songs still missing are gathered
 * on the way and removed after the walk.
 */
#include "core/text/no_case.h"
#include "core/trap.h"
#include "library/collection/location.h"
#include "library/library.h"
#include "platform/file_system.h"

namespace velmora {

bool Library::refresh(bool force, ListenerArg arg) {
  bool changed = false;
  trapExceptions(L"refresh (1)", [&] {
    std::vector<Song*> missing;
    // A copy, since a song that has moved changes its place in the list.
    for (Song* song : std::vector(songs())) {
      changed |= refreshSong(*song, &missing, force, arg);
      if (!reportProgress(arg)) break;
    }
    // Also runs when reportProgress() ended the walk early, and then removes just the songs found
    // missing so far.
    for (Song* song : missing) changed |= removeSong(*song, arg);
  });
  return changed;
}

bool Library::refreshSong(Song& song, std::vector<Song*>* missing, bool force, ListenerArg arg) {
  auto facts = fileFacts(song.getLocation());
  if (!facts && followMovedFile(song, arg)) {
    facts = fileFacts(song.getLocation());
    // The file at the new place may carry the stored modification time, which would otherwise skip
    // the reading of its tags.
    force = true;
  }
  if (!facts) {
    if (missing) {
      missing->push_back(&song);
    } else {
      removeSong(song, arg);
    }
    return false;
  }

  const auto modified = static_cast<std::int32_t>(facts->modified);
  if (!force && modified == song.lastModified) return false;
  markDirty();
  song.lastModified = modified;
  song.size = static_cast<std::int32_t>(facts->size);
  return readSongTags(song.getLocation(), song, nullptr, arg);
}

bool Library::followMovedFile(Song& song, ListenerArg arg) {
  std::wstring path = song.getLocation();
  if (!listener_ || !listener_->locateMissingFile(*this, path, arg)) return false;
  const auto location = splitLocation(path);
  if (!location || !pathExists(path)) return false;

  // Compared before setSongLocation(), while the song still has its old folder.
  if (albumsByFolder_ && !equalsNoCase(location->folder, song.folder())) {
    setSongAlbum(song, getOrAddAlbumIn(location->folder, song.album()->name(), arg), arg);
  }
  return setSongLocation(song, location->folder, location->fileName);
}

}  // namespace velmora
