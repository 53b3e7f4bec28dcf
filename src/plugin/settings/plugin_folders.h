#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Where the plug-in keeps its files. Both folders end in a backslash.
struct PluginFolders {
  std::wstring helpFolder;
  std::wstring dataFolder;

  std::wstring cacheFile() const { return dataFolder + L"default.zblib"; }
  std::wstring logFile() const { return dataFolder + L"log.txt"; }
  std::wstring helpPageAddress() const { return L"file://" + helpFolder + L"index.htm"; }
};

// A cache in the help folder beside the player makes that the data folder, as on a portable
// install. Otherwise it lies in the user's application data, and is made when missing.
PluginFolders setupPaths(std::wstring_view playerFolder, std::wstring_view appDataFolder);
// For this process and its user.
PluginFolders setupPaths();

}  // namespace velmora
