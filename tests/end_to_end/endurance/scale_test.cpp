/*
 * Measures the plug-in with a hundred thousand songs, in time and in memory. One test writes an
 * analysed cache into a fixed folder; the others start players on that same home, so the cache
 * must have been written before they run. Sizes and counts are asserted and memory has a fixed
 * bar, while the durations are only printed.
 */
#include <windows.h>

#include <gmock/gmock.h>
#include <psapi.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "end_to_end/endurance/analysed_cache.h"
#include "end_to_end/endurance/kept_cache.h"
#include "plugin/resources/resource_ids.h"
#include "standins/player/driver/first_run.h"
#include "standins/player/driver/player.h"

namespace velmora::standin {
namespace {

constexpr int kSongs = 100'000;
constexpr int kMixSize = 20;
// 600 shifted left by 20 bits is 600 * 1,048,576 = 629,145,600 bytes.
constexpr SIZE_T kMemoryBar = SIZE_T{600} << 20;

// Written by ScaleCache, in a process of its own, for the tests of Scale.
Home userWithLargeLibrary() {
  const std::string folder = besideProgram("..\\endurance\\scale");
  // An existing folder is no error here, which lets the writing test and the later ones share it.
  std::filesystem::create_directories(folder);
  const Home home(folder);
  home.setSetting("useServer", "0");
  home.setSetting("processorUse", "0");
  home.setSetting("showWelcome", "0");
  home.setSetting("mixSize", std::to_string(kMixSize));
  // Sends HTTP traffic that honours this variable to a port on the local machine, so that the
  // outside network plays no part in the timings.
  _putenv("http_proxy=127.0.0.1:9");
  return home;
}

Track tenMinuteSong() {
  return {.file = besideProgram(R"(..\..\music\10min.wav)"), .title = "Long", .seconds = 600};
}

// Runs the step synchronously on the calling thread, so a step must itself wait for whatever it is
// meant to time. The steady clock keeps changes of the system time out of the result.
template <class Step>
double secondsOf(Step step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void process(Player& player) {
  startProcessing(player);
  waitForProcessing(player);
}

TEST(ScaleCache, IsWrittenForAHundredThousandSongs) {
  const Home home = userWithLargeLibrary();
  const double writing = secondsOf([&] { writeAnalysedCache(home, generateTracks(kSongs)); });
  std::cout << "Writing the cache of " << kSongs << " songs took " << writing << " s\n";
}

TEST(Scale, AHundredThousandSongsStartSynchroniseMixListDuplicatesAndQuit) {
  const Home home = userWithLargeLibrary();
  const std::vector<Track> tracks = generateTracks(kSongs);
  // Optional, so that building and destroying the player can each be timed as a step of its own.
  std::optional<Player> player;
  const double starting = secondsOf([&] { player.emplace(HostOptions{home, tracks}); });
  const double synchronising = secondsOf([&] { process(*player); });
  EXPECT_EQ(controlText(player->view(), IDC_VIEW_STATUS), "100,000 tracks are mixable");

  // The seed is song 50,000, from the middle of the list.
  const double mixing = secondsOf([&] { player->sendRecords({tracks[kSongs / 2]}); });
  EXPECT_EQ(listColumn(control(player->view(), IDC_VIEW_LIST), 0).size(), std::size_t{kMixSize});
  const double listing = secondsOf([&] { player->pickFromTreeMenu({"List Duplicate Tracks"}); });
  EXPECT_EQ(player->waitForMessage().text, "No duplicate tracks detected.");
  const double quitting = secondsOf([&] { player.reset(); });

  // Read only after the player is destroyed, so this is the cache as quitting left it.
  const KeptCache kept = readKeptCache(home);
  EXPECT_EQ(kept.songs, kSongs);
  EXPECT_EQ(kept.analysed.size(), std::size_t{kSongs});
  std::cout << "With " << kSongs << " songs: start " << starting << " s, synchronise "
            << synchronising << " s, mix " << mixing << " s, list duplicates " << listing
            << " s, quit " << quitting << " s\n";
}

// The peaks cover the whole process since it began, including the track list and any test run
// earlier in it. That is why the cache is written in another process, and why measuring after quit
// still catches the highest point.
TEST(Scale, AHundredThousandSongsAndATenMinuteAnalysisStayUnder600MB) {
  const Home home = userWithLargeLibrary();
  std::vector<Track> tracks = generateTracks(kSongs);
  tracks.push_back(tenMinuteSong());
  Player player({home, tracks});
  const double analysing = secondsOf([&] { process(player); });
  EXPECT_EQ(player.songStatus(tracks.back().file), "Analyzed");
  // The 100,000 generated songs and the long one.
  EXPECT_EQ(controlText(player.view(), IDC_VIEW_STATUS), "100,001 tracks are mixable");
  player.quit();

  PROCESS_MEMORY_COUNTERS memory{.cb = sizeof memory};
  ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory));
  EXPECT_LT(memory.PeakWorkingSetSize, kMemoryBar);
  EXPECT_LT(memory.PeakPagefileUsage, kMemoryBar);
  std::cout << sizeof(void*) * 8 << "-bit player: " << kSongs
            << " songs and a ten-minute analysis in " << analysing << " s, peak working set "
            << (memory.PeakWorkingSetSize >> 20) << " MB, peak committed "
            << (memory.PeakPagefileUsage >> 20) << " MB\n";
}

}  // namespace
}  // namespace velmora::standin
