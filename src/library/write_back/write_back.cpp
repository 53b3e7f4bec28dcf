/*
 * Brings the analysis and fingerprint tags of a song's file up to date with the song. A write has
 * three steps: beginTagWrite() compares and fills the tags, performTagWrite() goes to the disk,
 * and endTagWrite() records the outcome in the song's flags. savePendingChanges() runs them in a
 * row for a caller who has the song to itself, while Library::storeSongData() takes the library's
 * guard for the first and last only.
 */
#include "library/write_back/write_back.h"

#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "library/library.h"
#include "library/tags/handler_registry.h"

namespace velmora {
namespace {

void noteAnalysisTag(Library* library, Song& song) {
  song.setFlag(SongFlag::hasAnalysisTag);
  if (library) library->markDirty();
}

// Hands `tags` what they lack, in the form that their file uses. True when they now need saving.
bool beginTagWrite(Library* library, TagReader& tags, Song& song) {
  // Stays false when the tags already match or refuse the new data, so that no file is saved for
  // nothing.
  bool changed = false;
  if (song.isAnalysed()) {
    const StoredData old = tags.getAnalysisData();
    // The file has data that the song's flag did not know of, so the flag is set even if nothing
    // gets written.
    if (!old.bytes.empty() && !song.has(SongFlag::hasAnalysisTag)) noteAnalysisTag(library, song);
    // Made in the form that the file uses; otherwise equal values could differ as bytes and cause
    // a needless save.
    std::string data = song.makeAnalysisTagData(old.separator);
    if (data != old.bytes && tags.setAnalysisData(std::move(data))) changed = true;
  }
  if (song.fingerprint()) {
    const StoredData old = tags.getFingerprintData();
    std::string data = song.makeFingerprintTagData(old.separator);
    if (data != old.bytes && tags.setFingerprintData(std::move(data))) changed = true;
  }
  // Set only if a save follows, because endTagWrite(), which clears it, runs only then.
  song.setFlag(SongFlag::tagWriteRunning, changed);
  return changed;
}

bool performTagWrite(TagReader& tags, std::wstring_view altPath) {
  const bool keepFileTime = writeBackSettings.keepFileTime;
  try {
    return (altPath.empty() ? tags.save(keepFileTime) : tags.saveTo(altPath, keepFileTime)) ==
           SaveStatus::saved;
  } catch (...) {
    logMessage("Error in storeData::savePendingChanges");
    return false;
  }
}

void endTagWrite(Library* library, Song& song, bool songFileWasSaved) {
  if (songFileWasSaved) noteAnalysisTag(library, song);
  song.clearFlag(SongFlag::tagWriteRunning);
}

// The paths of the songs that `mode` wants written now.
std::vector<std::wstring> takeDueSongs(Library& library, StoreMode mode) {
  const bool onlyProcessed = mode == StoreMode::processed || mode == StoreMode::completeAlbums;
  std::vector<std::wstring> paths;
  const auto scope = library.writing();
  for (Song* song : library.songs()) {
    // A song without analysis is passed over but goes on waiting.
    if (!song->has(SongFlag::tagWritePending) || !song->isAnalysed()) continue;
    if (onlyProcessed && !song->has(SongFlag::processed)) {
      song->clearFlag(SongFlag::tagWritePending);
    } else if (mode != StoreMode::completeAlbums || !song->album() || song->album()->isComplete()) {
      paths.push_back(song->getLocation());
    }
  }
  // Paths rather than pointers, since the guard ends here and the songs may be gone by the time of
  // their turn.
  return paths;
}

}  // namespace

bool savePendingChanges(Library* library, TagReader& tags, Song& song, std::wstring_view altPath) {
  if (song.has(SongFlag::keepTags)) return false;
  if (!beginTagWrite(library, tags, song)) return true;
  const bool saved = performTagWrite(tags, altPath);
  // A copy at another path leaves the song's own file as it was, so the song is not noted as
  // having the tag.
  endTagWrite(library, song, saved && altPath.empty());
  return saved;
}

bool Library::storeSongData(std::wstring_view songPath) {
  // The guard is never held across the disk, so the song is looked up anew for every step.
  const auto withSong = [&](auto step) {
    // A song that has left the library in the meantime just skips the step.
    const auto scope = writing();
    if (Song* song = findSongByPath(songPath)) step(*song);
  };

  bool mayWrite = false;
  withSong([&](const Song& song) { mayWrite = !song.has(SongFlag::keepTags); });
  const auto tags = mayWrite ? openTagsForFile(songPath, /*skipStream=*/false) : nullptr;
  if (!tags) return true;

  bool changed = false;
  withSong([&](Song& song) {
    // Cleared before the disk is touched: a request that arrives during the save stays pending,
    // and a failed save is not tried again by itself.
    song.clearFlag(SongFlag::tagWritePending);
    changed = beginTagWrite(this, *tags, song);
  });
  if (!changed) return true;

  const bool saved = performTagWrite(*tags, {});
  withSong([&](Song& song) { endTagWrite(this, song, saved); });
  return saved;
}

int Library::storePendingSongData(StoreMode mode, ListenerArg arg) {
  int stored = 0;
  for (const std::wstring& songPath : takeDueSongs(*this, mode)) {
    // Counts files that needed no change too, since storeSongData() returns true for them.
    if (storeSongData(songPath)) ++stored;
    if (listener_ && listener_->isCancelled(arg)) break;
  }
  return stored;
}

}  // namespace velmora
