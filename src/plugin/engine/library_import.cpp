/*
 * Copies fingerprints and analyses from another library's cache file into songs at the same folder
 * and file name. The file's time decides whether there is anything to do, and is recorded after a
 * full pass. The source is loaded before any writing guard is taken, and each song then gets a
 * guard of its own, so that other threads can work in between.
 */
#include "plugin/engine/library_import.h"

#include "library/library.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

// Confirmed results are final here. Otherwise a fingerprint just fills a gap, while an analysis is
// taken if the song has none or if the other one is confirmed. An unconfirmed analysis thus never
// replaces an existing one.
void takeOverResults(Song& song, const Song& other) {
  if (song.isAnalysed() && song.has(SongFlag::processed)) return;
  if (!song.fingerprint() && other.fingerprint()) {
    song.setFingerprint(*other.fingerprint());
    song.clearFlag(SongFlag::needsLookup);
  }
  const bool confirmed = other.has(SongFlag::processed);
  if (other.isAnalysed() && (confirmed || !song.isAnalysed())) {
    song.analysis = other.analysis;
    song.setFlag(SongFlag::analysed);
    if (confirmed) song.setFlag(SongFlag::processed);
  }
}

// The guard ends on return, so it is not held while the source file loads.
std::int32_t lastImportedTime(const Library& library) {
  const auto scope = library.reading();
  return library.getField(LibraryField::importedFileTime);
}

}  // namespace

void importResults(Library& library, std::wstring_view sourcePath, bool force,
                   const std::function<bool()>& isAborted) {
  const auto facts = fileFacts(sourcePath);
  if (!facts) return;
  // Narrowed to the width of the stored field, so that the comparison below sets like against
  // like.
  const auto fileTime = static_cast<std::int32_t>(facts->modified);
  if (!force && fileTime == lastImportedTime(library)) return;
  const auto source = Library::load(sourcePath, {.secondary = true});
  if (!source) return;

  for (const Song* other : source->songs()) {
    // The file's time stays unrecorded, so that the next run imports the rest.
    if (isAborted && isAborted()) return library.markDirty();
    const auto scope = library.writing();
    if (Song* song = library.findSong(other->folder(), other->fileName())) {
      takeOverResults(*song, *other);
    }
  }
  const auto scope = library.writing();
  library.setField(LibraryField::importedFileTime, fileTime);
  library.markDirty();
}

}  // namespace velmora
