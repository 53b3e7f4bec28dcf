#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "core/text/encoding.h"
#include "end_to_end/collection.h"
#include "end_to_end/endurance/child_player.h"
#include "end_to_end/endurance/file_watch.h"
#include "end_to_end/endurance/kept_cache.h"
#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora::standin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 50;
// Every fifth kill waits for a save to begin; the others come at a random moment.
constexpr int kAimedEvery = 5;
// How far past the length of a whole run a random moment may fall.
constexpr double kReach = 1.1;
// The cache, and the new one while it is written.
constexpr wchar_t kCacheName[] = L"default.zblib";

// Files that hold no audio, beside the collection: they make the cache large enough that a save
// lasts long enough to be killed in.
constexpr int kEmptySongs = 1500;

// The collection, and the files without audio.
std::string musicFolder() {
  static const TempDir folder;
  static const std::string path = [] {
    for (const Track& track : collection()) {
      const std::string name = track.file.substr(track.file.rfind('\\'));
      writeFile(folder.path() + multiByteToWide(name), readFile(multiByteToWide(track.file)));
    }
    for (int i = 0; i < kEmptySongs; ++i) {
      writeFile(folder.path(L"Empty " + std::to_wstring(i) + L".wav"), std::string(4000, 'x'));
    }
    return wideToMultiByte(folder.path());
  }();
  return path;
}

const std::size_t kFolderSongs = kEmptySongs + collection().size();

// A person's profile, used by one player after another.
struct Profile {
  Profile() { home.setSetting("useServer", "0"); }

  TempDir folder;
  Home home{wideToMultiByte(folder.path())};
};

// The moment of a run that a kill fell into, as the player's output and log tell.
std::string phaseOf(const std::string& output, const std::string& newLog) {
  if (output.find("#EXTM3U") != std::string::npos) return "quitting";
  if (output.find("Seed: ") != std::string::npos) return "mixing";
  if (newLog.find("Fingerprinted") != std::string::npos) return "analysis and the save at its end";
  return "start and synchronisation";
}

class KilledPlayer : public testing::Test {
 protected:
  KilledPlayer() { _putenv("http_proxy=127.0.0.1:9"); }

  ChildPlayer startPlayer(const Profile& profile) const {
    return ChildPlayer({"--home", profile.home.folder(), "--music", musicFolder()}, output());
  }

  std::string output() const { return wideToMultiByte(work_.path(L"output.txt")); }

  std::string log(const Profile& profile) const {
    const std::wstring path = multiByteToWide(profile.home.dataFolder() + "\\log.txt");
    return pathExists(path) ? readTextFile(path) : "";
  }

  // Runs a player to its end, and returns how long that took.
  Clock::duration timeWholeRun() const {
    const Profile profile;
    musicFolder();
    const auto start = Clock::now();
    EXPECT_EQ(startPlayer(profile).waitForExit(), 0u) << readTextFile(multiByteToWide(output()));
    return Clock::now() - start;
  }

  // Waits for the run's end or for quit, and kills the player as the cache file first changes.
  std::string killInSave(const Profile& profile, std::mt19937& random) const {
    const bool atQuit = random() % 2 == 1;
    std::optional<FileWatch> watch;
    if (!atQuit) watch.emplace(profile.home.dataFolder());
    ChildPlayer player = startPlayer(profile);
    if (atQuit) {
      // The mix comes after the save at the run's end, and before quit.
      waitUntil("a mix", [&] {
        return player.hasExited() ||
               readTextFile(multiByteToWide(output())).find("Seed: ") != std::string::npos;
      });
      watch.emplace(profile.home.dataFolder());
    }
    if (!watch->waitForChange(kCacheName, player.process()) || !player.kill()) {
      EXPECT_EQ(player.waitForExit(), 0u);
      return "after its end";
    }
    player.waitForExit();
    return atQuit ? "the save at quit" : "the save at the run's end";
  }

  std::string killAtRandom(const Profile& profile, std::mt19937& random,
                           Clock::duration wholeRun) const {
    const std::size_t logged = log(profile).size();
    std::uniform_int_distribution<Clock::rep> moment(
        0, static_cast<Clock::rep>(wholeRun.count() * kReach));
    ChildPlayer player = startPlayer(profile);
    std::this_thread::sleep_for(Clock::duration(moment(random)));
    if (!player.kill()) {
      EXPECT_EQ(player.waitForExit(), 0u);
      return "after its end";
    }
    player.waitForExit();
    return phaseOf(readTextFile(multiByteToWide(output())), log(profile).substr(logged));
  }

  TempDir work_;
};

TEST_F(KilledPlayer, FiftyKillsLoseNothingAndTheCacheAlwaysLoads) {
  const auto seed = std::random_device()();
  std::mt19937 random(seed);
  const Clock::duration wholeRun = timeWholeRun();
  std::map<std::string, int> kills;

  std::optional<Profile> profile;
  std::set<std::wstring> kept;
  const auto start = Clock::now();
  for (int round = 1; round <= kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round) + " of seed " + std::to_string(seed));
    // Once all is done, someone new comes, so that the kills keep falling on work.
    if (!profile || kept.size() == kFolderSongs) {
      profile.emplace();
      kept.clear();
    }

    const std::string phase = round % kAimedEvery == 0 ? killInSave(*profile, random)
                                                       : killAtRandom(*profile, random, wholeRun);
    ++kills[phase];
    const KeptCache cache = readKeptCache(profile->home);
    EXPECT_TRUE(cache.loads || !cache.exists) << phase;
    EXPECT_THAT(setAsideCaches(profile->home), testing::IsEmpty()) << phase;
    EXPECT_THAT(log(*profile), testing::Not(testing::HasSubstr("could not be loaded"))) << phase;
    std::vector<std::wstring> lost;
    std::ranges::set_difference(kept, cache.processed, std::back_inserter(lost));
    EXPECT_THAT(lost, testing::IsEmpty()) << phase;
    kept = cache.processed;
  }
  const auto killing = Clock::now() - start;

  ASSERT_EQ(startPlayer(*profile).waitForExit(), 0u);
  const KeptCache cache = readKeptCache(profile->home);
  EXPECT_EQ(cache.processed.size(), kFolderSongs);
  EXPECT_EQ(cache.analysed.size(), std::size_t{kMixableSongs});
  EXPECT_THAT(setAsideCaches(profile->home), testing::IsEmpty());

  using Seconds = std::chrono::duration<double>;
  std::cout << "A whole run took " << Seconds(wholeRun).count() << " s; " << kKills
            << " kills took " << Seconds(killing).count() << " s (seed " << seed << "):\n";
  for (const auto& [phase, count] : kills) std::cout << "  " << count << " in " << phase << '\n';
}

}  // namespace
}  // namespace velmora::standin
