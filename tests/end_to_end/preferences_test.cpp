/*
 * Works the preferences page through its controls and checks the settings it leaves in the home
 * folder, the mixes that follow from them and the connection test. Values typed into the page are
 * looked up in the settings after the page is closed or the player quits. Each open() starts a new
 * player in the same home, so what a second page shows must have come from storage.
 */
#include "end_to_end/plugin_fixture.h"

namespace velmora::standin {
namespace {

class Preferences : public PluginFixture {
 protected:
  // Replaces any running player, so window handles taken from an earlier page are dead afterwards;
  // page_ is set anew for press() and isEnabled().
  void open() {
    start();
    page_ = player().openPreferences();
  }
  void press(int id) { player().click(page_, id); }
  bool isEnabled(int id) const { return IsWindowEnabled(control(page_, id)); }

  HWND page_ = nullptr;
};

TEST_F(Preferences, AreSavedAndReadAgain) {
  open();
  EXPECT_EQ(chosenText(page_, IDC_PREFS_STYLE), "5");
  EXPECT_FALSE(isEnabled(IDC_PREFS_HOST) || isEnabled(IDC_PREFS_AUTHORIZE) ||
               isEnabled(IDC_PREFS_PASSWORD) || isEnabled(IDC_PREFS_GAP));
  // The order counts: the authorize box starts out disabled, so the proxy box is pressed before
  // it.
  for (const int box : {IDC_PREFS_USE_SERVER, IDC_PREFS_USE_PROXY, IDC_PREFS_AUTHORIZE,
                        IDC_PREFS_INCLUDE_SEED, IDC_PREFS_REJECT_ARTISTS}) {
    press(box);
  }
  setControlText(page_, IDC_PREFS_HOST, "http://localhost");
  setControlText(page_, IDC_PREFS_PORT, "3128");
  setControlText(page_, IDC_PREFS_USER, "ada");
  setControlText(page_, IDC_PREFS_PASSWORD, "open sesame");
  setControlText(page_, IDC_PREFS_SIZE, "999");
  setControlText(page_, IDC_PREFS_GAP, "12");
  choose(page_, IDC_PREFS_STYLE, "10: Strongly Prefer");
  choose(page_, IDC_PREFS_VARIETY, "7");
  choose(page_, IDC_PREFS_PROCESSOR, "Low");
  choose(page_, IDC_PREFS_SIZE_UNIT, "Minutes");
  choose(page_, IDC_PREFS_GAP_UNIT, "Megabytes");
  player().closePreferences();

  // Choices are stored as numbers: "Low" as 2, "Minutes" as 1, "Megabytes" as 2 and style 10 as
  // 200. The box for including the seed was ticked at first, so pressing it gives 0.
  const std::map<std::string, std::string> stored{
      {"useServer", "1"},    {"useProxy", "1"},       {"proxyHost", "localhost"},
      {"proxyPort", "3128"}, {"authorizeProxy", "1"}, {"proxyUser", "ada"},
      {"variety", "7"},      {"processorUse", "2"},   {"genrePreference", "200"},
      {"mixSize", "300"},    {"mixType", "1"},        {"includeSeed", "0"},
      {"rejectSize", "12"},  {"rejectType", "2"},     {"rejectArtists", "1"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(home_.setting(key), value) << key;
  // The password is not stored as typed, so only its prefix is compared here; the reopened page
  // below shows that the full text can be recovered.
  EXPECT_THAT(home_.setting("proxyPass"), testing::StartsWith("protected:"));

  open();
  EXPECT_EQ(player().call([&](Host&) { return controlText(page_, IDC_PREFS_PASSWORD); }),
            "open sesame");
  EXPECT_EQ(chosenText(page_, IDC_PREFS_GAP_UNIT), "Megabytes");
  EXPECT_TRUE(isEnabled(IDC_PREFS_HOST) && isEnabled(IDC_PREFS_PASSWORD) &&
              isEnabled(IDC_PREFS_GAP));
  press(IDC_PREFS_AUTHORIZE);
  // The page is still open when the player quits. The box just pressed must be saved all the same,
  // and the settings that were not touched must come through a second saving unchanged.
  player().quit();
  for (const auto& [key, value] : stored) {
    EXPECT_EQ(home_.setting(key), key == "authorizeProxy" ? "0" : value) << key;
  }
}

TEST_F(Preferences, TheNextMixFollowsThem) {
  startProcessed();
  page_ = player().openPreferences();
  // The 4 typed here replaces the mix size of six that the fixture wrote. With repeated artists
  // rejected over a gap of 4, four songs must come from four artists.
  setControlText(page_, IDC_PREFS_SIZE, "4");
  press(IDC_PREFS_REJECT_ARTISTS);
  setControlText(page_, IDC_PREFS_GAP, "4");
  player().closePreferences();
  player().sendRecords({collection().front()});
  EXPECT_THAT(artists(), testing::UnorderedElementsAre("Amber Tide", "Birch & Bone", "Cinder Choir",
                                                       "Dune Radio"));
}

TEST_F(Preferences, AValueOutsideItsListSurvivesThePage) {
  // None of these values has an entry in its list, so the page shows no choice for it. Closing the
  // page must then leave the setting as it was, not write a default or an empty choice over it.
  const std::map<std::string, std::string> odd{{"genrePreference", "105"},
                                               {"variety", "42"},
                                               {"processorUse", "-1"},
                                               {"mixType", "7"},
                                               {"rejectType", "3"}};
  for (const auto& [key, value] : odd) home_.setSetting(key, value);
  open();
  EXPECT_EQ(chosenText(page_, IDC_PREFS_VARIETY), "");
  player().closePreferences();
  for (const auto& [key, value] : odd) EXPECT_EQ(home_.setting(key), value) << key;
}

TEST_F(Preferences, TestConnectionTellsSuccessFromFailure) {
  const LookupServer server;
  useServer(server);
  open();
  press(IDC_PREFS_TEST_CONNECTION);
  const Message success = player().waitForMessage();
  EXPECT_EQ(success.title, "Test Connection");
  EXPECT_EQ(success.text, "Connection is OK");
  EXPECT_FALSE(success.stopIcon);

  // Only the port changes, so the failure can come from nothing but the new value. The page is
  // closed before the message is awaited: the outcome must be reported even when the page that
  // asked for it is gone.
  setControlText(page_, IDC_PREFS_PORT, "9");
  press(IDC_PREFS_TEST_CONNECTION);
  player().closePreferences();
  const Message failure = player().waitForMessage();
  EXPECT_EQ(failure.text, "Unable to connect to server");
  EXPECT_TRUE(failure.stopIcon);
}

TEST_F(Preferences, QuittingEndsAConnectionTestThatWaits) {
  const LookupServer server;
  server.setFault("stall");
  useServer(server);
  open();
  press(IDC_PREFS_TEST_CONNECTION);
  // Quitting sooner could come before the connection is under way, and the test would then prove
  // nothing.
  waitUntil("the request", [&] { return server.counts().tunnelRequests > 0; });

  constexpr std::chrono::seconds kNetworkTimeOut{30};
  const auto before = std::chrono::steady_clock::now();
  player().quit();
  // The limit is 15 seconds, half the time-out, so a quit that sat out the stalled request would
  // fail. No message is read here, so TearDown() also makes sure that the broken-off test reports
  // none.
  EXPECT_LT(std::chrono::steady_clock::now() - before, kNetworkTimeOut / 2);
}

}  // namespace
}  // namespace velmora::standin
