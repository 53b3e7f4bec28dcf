/*
 * Gives each object a folder of its own under tempFolder() and deletes the whole tree when the
 * object is destroyed. The constructor claims a name by creating the folder, and the destructor
 * works depth first, so each folder's contents are dealt with before the folder itself.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "core/files/path.h"
#include "core/text/encoding.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace velmora {
namespace {

void removeTree(const std::wstring& folder) {
  setReadOnly(folder, false);
  for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>())) {
    const std::wstring path = joinPath(folder, entry.name);
    // A linked folder goes to removeFile instead of being entered, so the walk doesn't delete the
    // contents of its target.
    if (entry.facts.isFolder && !entry.isLink) {
      removeTree(path);
    } else {
      if (entry.facts.isReadOnly && !entry.isLink) setReadOnly(path, false);
      removeFile(path);
    }
  }
  removeFolder(folder);
}

}  // namespace

TempDir::TempDir() {
  static std::atomic<int> serial = 0;
  const std::wstring prefix = L"velmora-" + std::to_wstring(currentProcessId()) + L'-';
  // A name can be left over from a process that had the same id.
  for (int attempt = 0; attempt < 10000; ++attempt) {
    // The serial is atomic and shared by the whole process, so objects made on different threads
    // try different names.
    path_ = joinPath(tempFolder(), prefix + std::to_wstring(++serial));
    if (createFolder(path_)) return;
  }
  throw std::runtime_error("Cannot make a temporary folder");
}

TempDir::~TempDir() { removeTree(path_); }

std::wstring TempDir::path(std::wstring_view name) const { return joinPath(path_, name); }

std::string TempDir::nativePath(std::wstring_view name) const {
  std::string native = wideToUtf8(name.empty() ? path_ : path(name));
  std::ranges::replace(native, '\\', '/');
  return native;
}

}  // namespace velmora
