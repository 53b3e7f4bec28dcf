/*
 * Decides where the plug-in's files lie. The version without parameters passes the folder of the
 * running program and the user's application data to the other, which does the choosing.
 */
#include "plugin/settings/plugin_folders.h"

#include <windows.h>

#include <shlobj.h>

#include "core/files/folders.h"
#include "core/files/path.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace velmora {
namespace {

std::wstring applicationDataFolder() {
  wchar_t folder[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

}  // namespace

PluginFolders setupPaths(std::wstring_view playerFolder, std::wstring_view appDataFolder) {
  const std::wstring helpFolder = joinPath(playerFolder, L"Plugins\\Korvanta Lumatrelle") + L'\\';
  // Both folders start as the help folder, so cacheFile() first names the cache beside the player.
  // The backslash is needed because PluginFolders appends file names directly.
  PluginFolders folders{helpFolder, helpFolder};
  if (pathExists(folders.cacheFile())) return folders;

  const std::wstring dataFolder = joinPath(appDataFolder, L"Velmora\\Winamp Plugin");
  createDirectories(dataFolder);
  folders.dataFolder = dataFolder + L'\\';
  return folders;
}

PluginFolders setupPaths() {
  return setupPaths(folderOf(executablePath()), applicationDataFolder());
}

}  // namespace velmora
