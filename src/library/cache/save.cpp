/*
 * Writes the library to its cache file. flush decides whether a save is due and permitted,
 * replaceCacheFile has save build a complete file under a temporary name and swaps it in, and save
 * streams the content through writeToStream. Failures come back as false at each stage, and only
 * after a successful swap does flush record the new change count and file time.
 */
#include "core/lock.h"
#include "core/log.h"
#include "core/streams/file_streams.h"
#include "core/trap.h"
#include "library/cache/cache_writer.h"
#include "library/records/cache_version.h"
#include "platform/file_system.h"

namespace velmora {

bool Library::writeToStream(DataOutput& out, int version) {
  if (version < kCacheVersion) return false;
  try {
    // Runs before the read scope opens, as beginWrite throws on a thread that is only reading.
    if (listener_) listener_->beforeSave(*this);
    const auto scope = reading();
    out.writeByte(kCacheVersion);
    CacheWriter(*this, out).writeSections();
    return true;
  } catch (...) {
    logDebug("Error saving cache [exception].");
    return false;
  }
}

bool Library::save(std::wstring_view path) {
  try {
    FileDataOutput out;
    if (!out.open(path, FileMode::create) || !writeToStream(out, kCacheVersion)) return false;
    out.flushToDisk();
    out.close();
    if (out.writeFailed()) logDebug("Error saving cache [file failed].");
    return !out.writeFailed();
  } catch (...) {
    return false;
  }
}

bool Library::checkChangedOnDisk() {
  const auto facts = fileFacts(path_);
  // Both times are cut to 32 bits alike, here and in flush. Without file facts nothing counts as
  // changed, so a missing cache does not stop a save.
  const bool changed = facts && static_cast<std::int32_t>(facts->modified) != fileTimeOnDisk_;
  if (changed) changedOnDisk_ = true;
  return changed;
}

bool Library::flush(bool force, ListenerArg arg) {
  if (!isDirty() || path_.empty()) return true;
  return trapExceptions(L"flush", false, [&] {
    const ScopedLock lock(pipelineLock, LockId::save);
    if (!force && checkChangedOnDisk()) return false;

    // Taken before writing, so a change made meanwhile leaves savedChangeCount_ behind
    // changeCount_ and is not mistaken for saved.
    const std::uint32_t changesInFile = changeCount_;
    if (!replaceCacheFile(arg)) return false;
    savedChangeCount_ = changesInFile;

    const auto facts = fileFacts(path_);
    if (!facts) return false;
    fileTimeOnDisk_ = static_cast<std::int32_t>(facts->modified);
    changedOnDisk_ = false;
    return true;
  });
}

// The new file is whole on the disk before it takes the old one's name, and takes it in one step:
// whenever the process or the machine dies, one of the two is there.
bool Library::replaceCacheFile(ListenerArg arg) {
  const auto fail = [&](std::wstring_view text) {
    logMessage(text);
    if (listener_) listener_->error(text, arg);
    return false;
  };

  const std::wstring temporary = path_ + L"-saving";
  // Clears what an interrupted save may have left under this name.
  removeFile(temporary);
  if (!save(temporary)) {
    removeFile(temporary);
    return fail(L"Error creating updated cache.");
  }
  if (replaceFile(temporary, path_)) return true;
  return fail(pathExists(path_) ? L"Unable to delete cache for updating."
                                : L"Error renaming updated cache.");
}

}  // namespace velmora
