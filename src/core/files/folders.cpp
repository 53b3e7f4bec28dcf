#include "core/files/folders.h"

#include "core/files/path.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace velmora {

bool createDirectories(std::wstring_view folder) {
  std::vector<std::wstring_view> missing;
  for (auto path = folder; !path.empty() && !pathExists(path); path = folderOf(path)) {
    missing.push_back(path);
  }
  // Only the outcome counts: another thread may be making the same folders.
  for (; !missing.empty(); missing.pop_back()) createFolder(missing.back());
  return isFolder(folder);
}

bool createParentFolders(std::wstring_view filePath) {
  const std::wstring_view folder = folderOf(filePath);
  return folder.empty() || createDirectories(folder);
}

std::wstring makeTempFileName() {
  const std::wstring program = executablePath();
  const std::wstring_view folder = folderOf(program);
  std::wstring name =
      joinPath(folder.empty() ? L"C:" : folder, std::to_wstring(currentProcessId()) + L"-2.tmp");
  removeFile(name);
  return name;
}

bool deleteFile(std::wstring_view path, bool recycle) {
  return recycle ? recycleFile(path) : removeFile(path);
}

}  // namespace velmora
