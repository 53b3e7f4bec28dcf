/*
 * Loads a second library, the archive, from the folder of the main one when it is first asked for,
 * and submits its processed songs. The mutex guards loading and closing but not the use of the
 * returned pointer, so closeArchive() must not run while a caller still works with it.
 */
#include <utility>

#include "core/files/path.h"
#include "library/library.h"
#include "library/search/archive_submission.h"
#include "platform/file_system.h"

namespace velmora {

Library* Library::loadArchive(ListenerArg arg) const {
  const std::lock_guard lock(archiveMutex_);
  // The exchange stands last so that the one permission to load is spent only when a load is
  // really due.
  if (!secondary_ && !path_.empty() && std::exchange(mayLoadArchive_, false)) {
    const std::wstring_view folder =
        std::wstring_view(path_).substr(0, path_.size() - fileNameOf(path_).size());
    const std::wstring path = std::wstring(folder) + L"archive.zblib";
    // Even a load that finds no file seeds the random generator anew.
    if (pathExists(path)) {
      archive_ = load(path, {.secondary = true, .listener = listener_, .arg = arg});
    }
  }
  return archive_.get();
}

void Library::closeArchive() {
  const std::lock_guard lock(archiveMutex_);
  archive_.reset();
}

int submitArchiveSongs(const Library& library, const SongSubmitter& submit, ListenerArg arg) {
  Library* archive = library.loadArchive(arg);
  if (!archive) return 0;
  int count = 0;
  for (Song* song : archive->songs()) {
    if (!song->has(SongFlag::processed) || !song->fingerprint()) continue;
    submit(*archive, *song);
    ++count;
  }
  return count;
}

}  // namespace velmora
