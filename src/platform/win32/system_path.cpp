#include "platform/win32/system_path.h"

#include <windows.h>

#include "platform/file_system.h"

namespace velmora {

std::wstring toSystemPath(std::wstring_view path) {
  // A folder's path must leave room for a short file name.
  constexpr std::size_t kOrdinaryLimit = MAX_PATH - 12;
  constexpr std::wstring_view kExtended = LR"(\\?\)";
  if (path.size() < kOrdinaryLimit || path.starts_with(kExtended)) return std::wstring(path);

  const auto full = fullPathName(path);
  if (!full) return std::wstring(path);
  const bool onServer = full->starts_with(LR"(\\)");
  return std::wstring(kExtended) + (onServer ? L"UNC" + full->substr(1) : *full);
}

}  // namespace velmora
