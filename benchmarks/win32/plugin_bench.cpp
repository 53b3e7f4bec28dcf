// What a person waits for in the player, measured through the built DLL.

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "core/bytes.h"
#include "core/files/file_io.h"
#include "core/text/encoding.h"
#include "end_to_end/endurance/analysed_cache.h"
#include "plugin/resources/resource_ids.h"
#include "standins/player/driver/first_run.h"
#include "support/library_builder.h"
#include "support/lookup_server.h"
#include "support/temp_dir.h"

namespace velmora::bench {
namespace {

using namespace standin;

constexpr int kSongs = 100'000;
// An odd count puts the median on a real sample: 0.5 * 14 is index 7, the eighth of fifteen. As
// many tracks are taken from the front of the list, which must not be shorter.
constexpr int kSamples = 15;
constexpr double kAllowanceSeconds = 0.05;

// A user who is past the wizard and processes at "Maximum".
struct User {
  User() {
    home.setSetting("showWelcome", "0");
    home.setSetting("processorUse", "0");
  }

  // Declared before the home, whose initialiser reads this folder's path, and therefore also
  // destroyed after it.
  TempDir folder;
  Home home{wideToMultiByte(folder.path())};
};

Track longSong() {
  return {.file = besideProgram(R"(..\..\music\10min.wav)"), .title = "Long", .seconds = 600};
}

// Until the plug-in knows the database's last song, which must be new to it.
double timeSynchronisation(Player& player, const Track& last) {
  // Opened before the clock starts, so that only the processing is timed. A last song that is
  // already known would end the wait at once and make the figure meaningless.
  player.openView();
  return timeOnce([&] {
           startProcessing(player);
           waitUntil("the last song", [&] { return player.songStatus(last.file) != "Unknown"; });
         })
      .wall;
}

struct Latencies {
  double mix = 0;
  double menuCommand = 0;
};

// The quantile, 0 to 1, of each over a number of requests.
Latencies sampleLatencies(Player& player, const std::vector<Track>& tracks, double quantile) {
  std::vector<double> mixes;
  std::vector<double> commands;
  for (int i = 0; i < kSamples; ++i) {
    mixes.push_back(timeOnce([&] { player.sendRecords({tracks[i]}); }).wall);
    const HWND list = control(player.view(), IDC_VIEW_LIST);
    selectRows(list, {1});
    commands.push_back(timeOnce([&] { player.pickFromListMenu(list, {"Less Like This"}); }).wall);
  }
  const auto pick = [quantile](std::vector<double>& times) {
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(quantile * (kSamples - 1))];
  };
  return {pick(mixes), pick(commands)};
}

void judgeLatencies(Bars& bars, const std::string& when, Player& player,
                    const std::vector<Track>& tracks, const Latencies& idle) {
  const Latencies worst = sampleLatencies(player, tracks, 1);
  // Checked after the last sample, as a run that ended in between would let idle times pass for
  // busy ones.
  if (!isProcessing(player.view())) throw std::runtime_error("The run ended too soon to measure");
  const auto ratio = [](double busy, double calm) {
    // The allowance comes off before the division, and a busy time below it counts as 0. With 10
    // ms idle, 75 ms busy gives 2.5, within the bar of 3, and 40 ms busy gives 0.
    return std::max(0.0, busy - kAllowanceSeconds) / calm;
  };
  bars.atMost("(slowest mix " + when + " - 50 ms) / idle", ratio(worst.mix, idle.mix), 3);
  bars.atMost("(slowest menu command " + when + " - 50 ms) / idle",
              ratio(worst.menuCommand, idle.menuCommand), 3);
}

void waitForLogLine(const Home& home, std::string_view start) {
  waitUntil("a line in the log", [&] {
    const auto log = readWholeFile(multiByteToWide(home.dataFolder() + "\\log.txt"));
    // The text may stand anywhere in the file. A log that cannot be read yet counts as a miss, and
    // the wait goes on.
    return log && asText(*log).find(start) != std::string_view::npos;
  });
}

void measureLargeLibrary(Bars& bars) {
  std::vector<Track> tracks = generateTracks(kSongs);
  std::ranges::shuffle(tracks, std::mt19937());
  const User user;
  writeAnalysedCache(user.home, tracks);
  const std::wstring cache = multiByteToWide(user.home.cachePath());
  std::unique_ptr<Library> loaded;
  const double load = timeOnce([&] { loaded = Library::load(cache); }).wall;
  const double save = timeOnce([&] { loaded->save(cache); }).wall;
  loaded.reset();
  bars.figure("load 100,000 songs", load, "s");
  bars.figure("save them", save, "s");

  {
    // No cache is written to this home, so the last song is new to the plug-in, as the timing
    // requires.
    const User newcomer;
    Player player({.home = newcomer.home, .database = tracks});
    bars.atMost("first synchronisation / load", timeSynchronisation(player, tracks.back()) / load,
                10);
  }

  // Added after the cache was written, so the user's cache lacks it. That gives the later
  // synchronisation something to wait for, and its analysis then keeps the run going while the
  // latencies are sampled.
  tracks.push_back(longSong());
  Latencies idle;
  {
    // Slowed down, so that the analysis outlasts the samples.
    user.home.setSetting("processorUse", "2");
    Player player({.home = user.home, .database = tracks});
    // Medians taken before processing starts. Both judgements below divide by them.
    idle = sampleLatencies(player, tracks, 0.5);
    bars.figure("idle mix", idle.mix * 1000, "ms");
    bars.figure("idle menu command", idle.menuCommand * 1000, "ms");
    bars.atMost("later synchronisation / load", timeSynchronisation(player, tracks.back()) / load,
                10);
    judgeLatencies(bars, "in processing", player, tracks, idle);
  }

  // Declared before the player, so that it outlives it. The previous player is gone by now, which
  // leaves the home to the next one.
  const LookupServer server;
  server.setFault("stall");
  user.home.setSetting("useProxy", "1");
  user.home.setSetting("proxyHost", "127.0.0.1");
  user.home.setSetting("proxyPort", std::to_string(server.httpPort()));
  Player player({.home = user.home, .database = tracks});
  startProcessing(player);
  // Without this wait the samples could be taken before the plug-in has run into the stall.
  waitUntil("a request", [&] { return server.counts().tunnelRequests > 0; });
  judgeLatencies(bars, "on a stalled server", player, tracks, idle);
  bars.figure("quit on a stalled server, with the save", timeOnce([&] { player.quit(); }).wall,
              "s");
}

// With one song the save takes no time to speak of.
void measureQuit(Bars& bars) {
  double slowest = 0;
  // Four moments within a second of the log line, of which the slowest counts. Each has a home of
  // its own, so that the song is new and no old log line ends the wait early.
  for (const int intoAnalysisMs : {100, 400, 700, 1000}) {
    const User user;
    Player player({.home = user.home, .database = {longSong()}});
    startProcessing(player);
    waitForLogLine(user.home, "Fingerprinted");
    std::this_thread::sleep_for(std::chrono::milliseconds(intoAnalysisMs));
    slowest = std::max(slowest, timeOnce([&] { player.quit(); }).wall);
  }
  bars.atMost("seconds to quit during an analysis", slowest, 1);
}

}  // namespace

void measure(Bars& bars) {
  measureLargeLibrary(bars);
  measureQuit(bars);
}

}  // namespace velmora::bench
