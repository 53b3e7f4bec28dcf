/*
 * Prepares a home folder for each test, runs the player in it and checks at the end that nothing
 * went wrong unnoticed. The constructor writes settings only; a test starts the player itself,
 * directly or through startProcessed() or startWithMix(). Processing the collection is done once
 * per test program, in a folder of its own, and the resulting cache file is copied into the home
 * of each test that wants it.
 */
#include "end_to_end/plugin_fixture.h"

#include "core/text/encoding.h"
#include "platform/file_system.h"
#include "support/test_files.h"

namespace velmora::standin {
namespace {

void setUpOffline(const Home& home) {
  home.setSetting("useServer", "0");
  home.setSetting("processorUse", "0");
  // Whatever the browser pane asks for goes to a closed port of this machine.
  _putenv("http_proxy=127.0.0.1:9");
}

std::vector<std::uint8_t> processCollection() {
  const TempDir folder;
  const Home home(wideToMultiByte(folder.path()));
  setUpOffline(home);
  Player player({home, collection()});
  startProcessing(player);
  waitForProcessing(player);
  // The cache is read only after the player has quit, and before the temporary folder goes away
  // with this function.
  player.quit();
  return readFile(multiByteToWide(home.cachePath()));
}

}  // namespace

PluginFixture::PluginFixture() : home_(wideToMultiByte(folder_.path())) {
  setUpOffline(home_);
  home_.setSetting("mixSize", std::to_string(kMixSize));
  home_.setSetting("variety", "0");
}

void PluginFixture::TearDown() {
  // A test may never have started a player, or may have ended it already, so quit() has to bear a
  // second call. Messages are collected after it, to include those that quitting brings up.
  if (player_) {
    player().quit();
    for (const Message& message : player().takeMessages()) ADD_FAILURE() << message.text;
  }
  EXPECT_THAT(log(), testing::Not(testing::HasSubstr("Trapped exception")));
}

void PluginFixture::start(std::vector<Track> database) {
  // emplace() destroys the running player before it builds the next, so the two never share the
  // home folder.
  player_.emplace(HostOptions{home_, std::move(database)});
}

void PluginFixture::startProcessed() {
  // The old player must be gone before the cache file is written under it, and before
  // processCollection() starts a player of its own.
  player_.reset();
  // A static local is filled on the first call only; later tests reuse the bytes.
  static const std::vector<std::uint8_t> cache = processCollection();
  writeFile(multiByteToWide(home_.cachePath()), cache);
  home_.setSetting("showWelcome", "0");
  start();
}

void PluginFixture::startWithMix() {
  startProcessed();
  player().sendRecords({collection().front()});
}

void PluginFixture::useServer(const LookupServer& server) const {
  // Overrides the offline settings and makes the test server the proxy. It only writes settings,
  // so the tests call it before they start the player.
  home_.setSetting("useServer", "1");
  home_.setSetting("useProxy", "1");
  home_.setSetting("proxyHost", "127.0.0.1");
  home_.setSetting("proxyPort", std::to_string(server.httpPort()));
}

Texts PluginFixture::playlistTitles() {
  Texts titles;
  for (const Track& track : player().playlist().tracks) titles.push_back(track.title);
  return titles;
}

void PluginFixture::waitForStatus(const std::string& ending) {
  waitUntil("the status " + ending, [&] { return viewText(IDC_VIEW_STATUS).ends_with(ending); });
}

MenuTexts PluginFixture::pickFor(const std::vector<int>& rows, const MenuTexts& path) {
  selectRows(list(), rows);
  return player().pickFromListMenu(list(), path);
}

std::string PluginFixture::log() const {
  const std::wstring path = multiByteToWide(home_.dataFolder() + "\\log.txt");
  // A missing log counts as empty, which lets TearDown() pass when nothing was logged.
  return pathExists(path) ? readTextFile(path) : "";
}

}  // namespace velmora::standin
