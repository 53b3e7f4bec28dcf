/*
 * Checks where the plug-in keeps its data: by default in a folder it creates under the application
 * data, but beside the player if a cache file is already there.
 */
#include "plugin/settings/plugin_folders.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

TEST(PluginFolders, ACacheBesideThePlayerKeepsTheDataThere) {
  const TempDir player;
  const TempDir appData;
  const PluginFolders usual = setupPaths(player.path(), appData.path());
  EXPECT_EQ(usual.logFile(), appData.path(L"Velmora\\Winamp Plugin\\log.txt"));
  EXPECT_TRUE(isFolder(appData.path(L"Velmora\\Winamp Plugin")));

  const std::wstring portableCache = player.path(L"Plugins\\Korvanta Lumatrelle\\default.zblib");
  writeFile(portableCache, "");
  // Both calls get the same folders, so only the file written in between can have moved the data.
  EXPECT_EQ(setupPaths(player.path(), appData.path()).cacheFile(), portableCache);
}

}  // namespace
}  // namespace velmora
