/*
 * Picks the plug-in's entries from the tree menu and checks the lists, messages and windows they
 * open. The processed collection has 14 tracks, one of which cannot be analyzed and two of which
 * are copies of each other. Those songs are shown in the same list as a mix, where the row menu
 * offers entries that fit them.
 */
#include "end_to_end/plugin_fixture.h"

namespace velmora::standin {
namespace {

using testing::ElementsAre;

using TreeMenu = PluginFixture;

TEST_F(TreeMenu, AnUnanalyzableSongIsListedAndCanBeReset) {
  startProcessed();
  player().pickFromTreeMenu({"List Unanalyzable Tracks"});
  EXPECT_THAT(titles(), ElementsAre(brokenSong().title));
  EXPECT_EQ(viewText(IDC_VIEW_SUMMARY), "1 Unanalyzable (0:20)");
  player().click(player().view(), IDC_VIEW_SHUFFLE);
  EXPECT_EQ(nextMessage(), "1 track was not analyzed, and was placed at the end.");

  pickFor({0}, {"Reset Status"});
  EXPECT_EQ(player().songStatus(brokenSong().file), "To be analyzed");
  // The song goes from unanalyzable to waiting, so 13 mixable tracks and 1 left make up the 14,
  // and the list asked for next has nothing to show.
  EXPECT_EQ(viewText(IDC_VIEW_STATUS), "13 tracks are mixable -- 1 track left to validate");
  player().pickFromTreeMenu({"List Unanalyzable Tracks"});
  EXPECT_EQ(nextMessage(), "No unanalyzable tracks.");
}

TEST_F(TreeMenu, DuplicatesAreListedUntilTheyAreIgnored) {
  startProcessed();
  player().openView();
  player().pickFromTreeMenu({"List Duplicate Tracks"});
  EXPECT_THAT(titles(), testing::UnorderedElementsAre(copiedSong().title, secondCopy().title));
  EXPECT_TRUE(IsWindowVisible(list()));

  // pickFor() returns the texts of the menu it picked from, with "-" for a separator, so the whole
  // menu is checked along with the pick.
  EXPECT_THAT(pickFor({0, 1}, {"Ignore This Duplicate"}),
              ElementsAre("Play selection", "Enqueue selection", "Send to:", "-", "Remove item(s)",
                          "Crop item(s)", "-", "Ignore This Duplicate"));
  EXPECT_THAT(titles(), ElementsAre());

  // The choice to ignore must survive a restart. start() keeps the home folder as the last player
  // left it, whereas startProcessed() would write the prepared cache over it.
  start();
  player().pickFromTreeMenu({"List Duplicate Tracks"});
  EXPECT_THAT(nextMessage(), testing::StartsWith("No duplicate tracks detected"));
}

TEST_F(TreeMenu, OpensTheAboutBoxAndThePreferences) {
  startProcessed();
  player().pickFromTreeMenu({"About Velmora Mix..."});
  const Message about = player().waitForMessage();
  EXPECT_EQ(about.title, "About Velmora Mix");
  EXPECT_THAT(about.text,
              testing::HasSubstr("Total tracks: 14\nReady tracks: 13\nUnanalyzable tracks: 1"));

  player().pickFromTreeMenu({"Configure Velmora Mix..."});
  // The page is looked up inside player().call(), which hands the function the Host that owns the
  // preferences.
  EXPECT_NE(player().call([](Host& host) { return host.preferences().page(); }), nullptr);
}

}  // namespace
}  // namespace velmora::standin
