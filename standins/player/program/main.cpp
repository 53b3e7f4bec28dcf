// Has the plug-in process a collection and make a mix, plays that, and prints the playlist.

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "plugin/resources/resource_ids.h"
#include "standins/player/driver/first_run.h"
#include "standins/player/driver/player.h"
#include "standins/player/host/music_folder.h"
#include "standins/player/program/command_line.h"
#include "standins/player/program/unix_path.h"

namespace velmora::standin {
namespace {

constexpr char kMaximumProcessorUse[] = "0";

void say(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The settings from --set are written last, so a key that repeats one of the defaults is set again
// with the user's value.
Home prepareHome(const CommandLine& line) {
  Home home(line.home);
  home.setSetting("processorUse", kMaximumProcessorUse);
  if (!line.process) home.setSetting("showWelcome", "0");
  for (const auto& [key, value] : line.settings) home.setSetting(key, value);
  return home;
}

// Without a mixable song any will do: the plug-in then says what is wrong.
std::vector<std::string> defaultSeeds(Player& player, const std::vector<Track>& database) {
  for (const Track& track : database) {
    if (isMixable(player, track.file)) return {track.file};
  }
  if (database.empty()) return {};
  return {database.front().file};
}

// Keeps standard output for the playlist: what the plug-in prints goes to standard error instead.
std::FILE* reserveStandardOutput() {
  // Binary mode keeps the C runtime from turning each line feed into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The duplicate has to be taken before _dup2 points standard output at standard error, or the
  // playlist would go there as well.
  std::FILE* reserved = _fdopen(_dup(_fileno(stdout)), "wb");
  _dup2(_fileno(stderr), _fileno(stdout));
  return reserved;
}

void printM3u(std::FILE* output, const std::vector<Track>& tracks) {
  std::fputs("#EXTM3U\n", output);
  for (const Track& track : tracks) {
    std::string name = track.artist + " - " + track.title;
    // M3U is read line by line, so a line break inside a tag would split the entry. "A\nB" becomes
    // "A B".
    std::ranges::replace_if(
        name, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::fprintf(output, "#EXTINF:%d,%s\n%s\n", track.seconds, name.c_str(),
                 toUnixPath(track.file).c_str());
  }
  // The program may go on to wait in waitUntilClosed, so the playlist leaves the buffer now rather
  // than at exit.
  std::fflush(output);
}

// What the player then plays; nothing when no mix came.
std::vector<Track> playMix(Player& player, const std::vector<std::string>& seeds) {
  for (const std::string& seed : seeds) say("Seed: " + toUnixPath(seed));
  player.sendFileNames(seeds);
  for (const Message& message : player.takeMessages()) say(message.text);

  const HWND view = player.openView();
  // The visibility of the play button tells whether a mix came. The empty list returned here makes
  // run report failure.
  if (!IsWindowVisible(control(view, IDC_VIEW_PLAY))) return {};
  say(controlText(view, IDC_VIEW_SUMMARY));
  player.click(view, IDC_VIEW_PLAY);
  return player.playlist().tracks;
}

bool run(const CommandLine& line) {
  // Comes before the Player is made, so that anything printed during its construction already goes
  // to standard error.
  std::FILE* const output = reserveStandardOutput();
  const auto database = line.music.empty() ? std::vector<Track>() : scanMusicFolder(line.music);
  Player player({.home = prepareHome(line), .database = database});
  if (line.process) {
    say("Songs in the player's library: " + std::to_string(database.size()));
    startProcessing(player);
    waitForProcessing(player, say);
  }
  const std::vector<Track> played =
      playMix(player, line.seeds.empty() ? defaultSeeds(player, database) : line.seeds);
  if (!played.empty()) printM3u(output, played);
  // Neither the screenshot nor the wait depends on a mix, so the window can still be looked at
  // after a failure.
  if (!line.screenshot.empty()) saveScreenshot(player.mainWindow(), line.screenshot);
  if (line.stayOpen) player.waitUntilClosed();
  return !played.empty();
}

}  // namespace
}  // namespace velmora::standin

int main(int argc, char** argv) {
  using namespace velmora::standin;
  try {
    // Skips the program's own name. A false result ends in the same exit code as an exception, but
    // without a message from here.
    return run(parseCommandLine({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    say(error.what());
    return EXIT_FAILURE;
  }
}
