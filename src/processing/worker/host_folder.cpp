#include "processing/worker/host_folder.h"

#include "core/files/path.h"
#include "core/text/encoding.h"
#include "platform/process.h"

namespace velmora {
namespace {

std::wstring folderOfProgram(std::wstring_view path) {
  const std::wstring_view folder = folderOf(path);
  return std::wstring(folder.empty() ? L"C:" : folder);
}

std::wstring& storedHostFolder() {
  static std::wstring folder = folderOfProgram(executablePath());
  return folder;
}

}  // namespace

const std::wstring& hostFolder() { return storedHostFolder(); }

void setHostFolder(std::string_view path) {
  storedHostFolder() = folderOfProgram(slashesToBackslashes(normalizePath(multiByteToWide(path))));
}

}  // namespace velmora
