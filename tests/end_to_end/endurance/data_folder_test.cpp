#include <gmock/gmock.h>

#include <algorithm>

#include "core/text/encoding.h"
#include "end_to_end/collection.h"
#include "end_to_end/endurance/analysed_cache.h"
#include "end_to_end/endurance/kept_cache.h"
#include "platform/file_system.h"
#include "standins/player/driver/first_run.h"
#include "standins/player/driver/player.h"
#include "support/test_files.h"

namespace velmora::standin {
namespace {

// Songs of the old cache, beside the collection: enough that no new cache fits where the disk
// is full, though a line of the log does.
constexpr int kStoredSongs = 1000;
constexpr ULONGLONG kRoomLeft = 64 * 1024;

// The folders that harsh_folders mounts.
std::string harshFolder(const std::string& name) {
  return besideProgram("..\\endurance\\" + name) + "\\home-" +
         std::to_string(GetCurrentProcessId());
}

Home offlineHome(const std::string& folder) {
  const Home home(folder);
  home.setSetting("useServer", "0");
  home.setSetting("processorUse", "0");
  home.setSetting("showWelcome", "0");
  _putenv("http_proxy=127.0.0.1:9");
  return home;
}

// The database of the player, of which the cache knows all but the collection.
std::vector<Track> database() {
  std::vector<Track> tracks = generateTracks(kStoredSongs);
  tracks.insert(tracks.end(), collection().begin(), collection().end());
  return tracks;
}

std::vector<std::uint8_t> writeOldCache(const Home& home) {
  writeAnalysedCache(home, generateTracks(kStoredSongs));
  return readFile(multiByteToWide(home.cachePath()));
}

// Leaves `room` bytes free on the disk of `folder`.
void fillDisk(const std::string& folder, ULONGLONG room) {
  ULARGE_INTEGER free{};
  ASSERT_TRUE(GetDiskFreeSpaceExA(folder.c_str(), &free, nullptr, nullptr));
  ASSERT_GT(free.QuadPart, room);
  writeFile(multiByteToWide(folder + "\\filler"), std::string(free.QuadPart - room, 'f'));
}

std::string logOf(const Home& home) {
  const std::wstring path = multiByteToWide(home.dataFolder() + "\\log.txt");
  return pathExists(path) ? readTextFile(path) : "";
}

// Processes what is new in the player and quits. Throws when the player hangs.
void processAndQuit(const Home& home) {
  Player player({.home = home, .database = database()});
  startProcessing(player);
  waitForProcessing(player);
  player.quit();
  EXPECT_THAT(player.takeMessages(), testing::IsEmpty());
}

TEST(DataFolder, WhenTheDiskIsFullTheOldCacheStaysWholeAndTheNextSaveSucceeds) {
  const Home home = offlineHome(harshFolder("small-disk"));
  const std::vector<std::uint8_t> old = writeOldCache(home);
  fillDisk(home.folder(), kRoomLeft);

  processAndQuit(home);
  EXPECT_EQ(readFile(multiByteToWide(home.cachePath())), old);
  EXPECT_THAT(logOf(home), testing::HasSubstr("Error creating updated cache."));
  EXPECT_THAT(logOf(home), testing::Not(testing::HasSubstr("Trapped exception")));
  EXPECT_FALSE(pathExists(multiByteToWide(home.cachePath() + "-saving")));

  ASSERT_TRUE(removeFile(multiByteToWide(home.folder() + "\\filler")));
  processAndQuit(home);
  const KeptCache kept = readKeptCache(home);
  EXPECT_EQ(kept.songs, kStoredSongs + static_cast<int>(collection().size()));
  EXPECT_EQ(kept.analysed.size(), std::size_t{kStoredSongs + kMixableSongs});
  EXPECT_THAT(setAsideCaches(home), testing::IsEmpty());
}

TEST(DataFolder, WhenItCannotBeWrittenTheOldCacheStaysWhole) {
  const Home preparing = offlineHome(harshFolder("writable"));
  const std::vector<std::uint8_t> old = writeOldCache(preparing);
  const std::string log = "An old line\r\n";
  writeFile(multiByteToWide(preparing.dataFolder() + "\\log.txt"), log);

  const Home home(harshFolder("locked"));
  processAndQuit(home);
  EXPECT_EQ(readFile(multiByteToWide(home.cachePath())), old);
  EXPECT_EQ(logOf(home), log);
}

}  // namespace
}  // namespace velmora::standin
