#include <windows.h>

#include <commctrl.h>

#include <set>

#include "end_to_end/plugin_fixture.h"

namespace velmora::standin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

using Mixing = PluginFixture;

TEST_F(Mixing, SendToOpensTheViewWithTheMix) {
  startWithMix();
  ASSERT_NE(player().view(), nullptr);
  const Texts mix = titles();
  ASSERT_THAT(mix, SizeIs(kMixSize));
  EXPECT_EQ(mix[0], "Anchor");
  EXPECT_EQ(artists()[0], "Amber Tide");
  EXPECT_EQ(listColumn(list(), 2)[0], "0:20");
  // Six songs of 0:20 add up to 2:00.
  EXPECT_EQ(viewText(IDC_VIEW_SUMMARY), "6 Tracks (2:00)");

  // The mix has to outlive its window: the reopened view must show the same rows in the same
  // order, not a newly made mix.
  player().closeView();
  player().openView();
  EXPECT_EQ(titles(), mix);

  // The song that cannot be analyzed comes first, yet the mix must start from the other file.
  player().sendFileNames({brokenSong().file, songTitled("Kiln").file});
  EXPECT_EQ(titles()[0], "Kiln");

  // The title is read before the pick, because the new mix replaces the rows and moves this song
  // from row 3 to row 0.
  const std::string seed = titles()[3];
  pickFor({3}, {"Send to:", "Velmora Mix"});
  EXPECT_EQ(titles()[0], seed);
  EXPECT_THAT(selectedRows(list()), SizeIs(0));
}

TEST_F(Mixing, AlbumsAndArtistsSeedMixesToo) {
  startProcessed();
  for (const int seedKind : {1, 2}) {
    player().requestMix({songTitled("Jetsam")}, seedKind);
    EXPECT_THAT(artists(), AllOf(SizeIs(kMixSize), Contains("Dune Radio"))) << seedKind;
  }
}

TEST_F(Mixing, ARequestThatGivesNothingSaysWhy) {
  startWithMix();
  // An empty list of records and an empty list of file names give different messages, and both
  // leave the present mix alone. A seed that cannot be analyzed, further down, empties the list
  // instead.
  player().sendRecords({});
  EXPECT_THAT(nextMessage(), testing::StartsWith("Please select a track"));
  player().sendFileNames({});
  EXPECT_THAT(nextMessage(), testing::StartsWith("Please select a single track"));
  EXPECT_THAT(titles(), SizeIs(kMixSize));

  player().sendRecords({brokenSong()});
  EXPECT_EQ(nextMessage(), "This track could not be analyzed for use in Velmora Plug-In mixes.");
  EXPECT_THAT(titles(), SizeIs(0));
}

TEST_F(Mixing, MoreLikeAndLessLikeSteerTheMix) {
  startWithMix();
  const Texts first = titles();
  pickFor({5}, {"More Like This"});
  const Texts more = titles();
  // Not(first) compares the whole list, so it is enough that one row changed or moved; the song
  // picked in row 5 must still be there.
  EXPECT_THAT(more, AllOf(SizeIs(kMixSize), Contains(first[5]), Not(first)));

  // Seeding again from the same song has to bring back the rows saved in first, since the picks
  // below go by row while the checks go by first[4] and first[5].
  player().sendRecords({collection().front()});
  pickFor({4, 5}, {"Less Like These"});
  EXPECT_THAT(titles(),
              AllOf(Contains(first[0]), Not(Contains(first[4])), Not(Contains(first[5]))));
}

TEST_F(Mixing, ReplacedSongsAlbumsAndArtistsStayOut) {
  startWithMix();
  const std::string song = titles()[1];
  pickFor({1}, {"Replace This Song"});
  EXPECT_THAT(titles(), AllOf(SizeIs(kMixSize), Not(Contains(song))));

  // The list has changed since the last pick, so row 5 is read again just before it is used.
  const std::string album = songTitled(titles()[5]).album;
  pickFor({5}, {"Replace This Album"});
  for (const std::string& title : titles()) EXPECT_NE(songTitled(title).album, album);

  const std::string artist = artists()[5];
  pickFor({5}, {"Replace This Artist"});
  // Shutting out an album and an artist may leave too few songs for a full mix, so the list need
  // only hold something.
  EXPECT_THAT(artists(), AllOf(Not(SizeIs(0)), Not(Contains(artist))));
  // Exclusions add up: the song replaced in the first step must still be missing after two later
  // replacements.
  EXPECT_THAT(titles(), Not(Contains(song)));
}

TEST_F(Mixing, ShuffleReordersTheSameSongs) {
  startWithMix();
  const Texts mix = titles();
  // The starting order is not put in the set, so a button that gave one fixed new order each time
  // would fail too. With 720 orders of six songs, twelve fair shuffles are most unlikely to agree.
  std::set<Texts> orders;
  for (int round = 0; round < 12; ++round) {
    player().click(player().view(), IDC_VIEW_SHUFFLE);
    EXPECT_THAT(titles(), UnorderedElementsAreArray(mix));
    orders.insert(titles());
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(Mixing, ColumnWidthsLastUntilTheViewIsResized) {
  startWithMix();
  const auto widthOf = [&](int column) { return ListView_GetColumnWidth(list(), column); };
  // 77 is a width set by hand. It must survive a trip to the ideas and a refilled list, and give
  // way only when the window changes size.
  ListView_SetColumnWidth(list(), 0, 77);
  player().click(player().view(), IDC_VIEW_IDEAS);
  pickFor({5}, {"More Like This"});
  EXPECT_EQ(widthOf(0), 77);

  const HWND view = player().view();
  RECT area{};
  GetClientRect(view, &area);
  player().call([&](Host&) { MoveWindow(view, 0, 0, area.right - 40, area.bottom, TRUE); });
  GetClientRect(list(), &area);
  // The area now holds the list's client area, not the view's. Multiplying before dividing matters
  // in whole numbers: a width of 333 gives 133, 133 and 66, while 40 / 100 by itself would be 0.
  EXPECT_THAT((std::vector{widthOf(0), widthOf(1), widthOf(2)}),
              ElementsAre(area.right * 40 / 100, area.right * 40 / 100, area.right * 20 / 100));
}

TEST_F(Mixing, RowsAreRemovedAndCropped) {
  startWithMix();
  const Texts mix = titles();
  selectRows(list(), {1, 3});
  player().pressKey(list(), VK_DELETE);
  EXPECT_THAT(titles(), ElementsAre(mix[0], mix[2], mix[4], mix[5]));
  EXPECT_THAT(selectedRows(list()), SizeIs(0));

  player().pressKey(list(), 'A', VK_CONTROL);
  EXPECT_THAT(selectedRows(list()), SizeIs(4));
  // Rows are counted in the shortened list, which holds mix[0], mix[2], mix[4] and mix[5]; keeping
  // rows 1 and 3 therefore leaves mix[2] and mix[5], both still selected.
  pickFor({1, 3}, {"Crop item(s)"});
  EXPECT_THAT(titles(), ElementsAre(mix[2], mix[5]));
  EXPECT_THAT(selectedRows(list()), ElementsAre(0, 1));
  EXPECT_EQ(viewText(IDC_VIEW_SUMMARY), "2 Tracks (0:40)");

  // With nothing selected, Ctrl+Delete can only be acting on the whole list. Once that is empty,
  // the pane is shown in its place.
  selectRows(list(), {});
  player().pressKey(list(), VK_DELETE, VK_CONTROL);
  EXPECT_FALSE(IsWindowVisible(list()));
  EXPECT_TRUE(IsWindowVisible(control(player().view(), IDC_VIEW_PANE)));
}

TEST_F(Mixing, PlayStartsAtTheSelectionAndEnqueueAppends) {
  startWithMix();
  Texts expected = titles();
  selectRows(list(), {4, 5});
  player().click(player().view(), IDC_VIEW_PLAY);
  EXPECT_EQ(playlistTitles(), expected);
  EXPECT_EQ(player().playlist().tracks[0].file, collection().front().file);
  // The whole mix goes to the playlist, and playing starts at the first selected row, 4.
  EXPECT_EQ(player().playlist().position, 4);
  EXPECT_TRUE(player().playlist().playing);

  pickFor({2}, {"Enqueue selection"});
  expected.push_back(expected[2]);
  EXPECT_EQ(playlistTitles(), expected);
  player().click(player().view(), IDC_VIEW_ENQUEUE);
  // Six songs from Play, one from the menu and the whole mix of six again make 13.
  EXPECT_THAT(playlistTitles(), SizeIs(2 * kMixSize + 1));
}

TEST_F(Mixing, ADoubleClickFollowsTheHostsHabitAndShiftInvertsIt) {
  startWithMix();
  selectRows(list(), {2});
  for (const bool enqueues : {false, true}) {
    // The setting is written while the player runs, so the plug-in must look it up again for a
    // later double click.
    WritePrivateProfileStringA("gen_ml_config", "enqueuedef", enqueues ? "1" : "0",
                               home_.libraryIniPath().c_str());
    // In both rounds the first double click plays, replacing the playlist with the six songs of
    // the mix, and the second appends the one selected song, making seven. With enqueuedef at 1 it
    // is the click with Shift that plays.
    player().doubleClickList(list(), enqueues ? VK_SHIFT : 0);
    EXPECT_THAT(playlistTitles(), SizeIs(kMixSize));
    player().doubleClickList(list(), enqueues ? 0 : VK_SHIFT);
    EXPECT_THAT(playlistTitles(), SizeIs(kMixSize + 1));
  }
}

}  // namespace
}  // namespace velmora::standin
