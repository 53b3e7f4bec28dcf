/*
 * Checks how a processing run copes when songs cannot be read: their files vanish while it is
 * under way, or the player has no decoder for them. The tests drive a player through the plug-in's
 * own controls, then compare the status of each song with the count in the view. The deletion test
 * works on copies in a temporary folder, so the shared collection stays whole.
 */
#include "core/text/encoding.h"
#include "end_to_end/plugin_fixture.h"
#include "standins/player/host/music_folder.h"

namespace velmora::standin {
namespace {

// The songs whose files go while a run is under way.
constexpr int kFirstDeleted = 5;
// The range is inclusive: indices 5 to 11 make seven songs.
constexpr int kLastDeleted = 11;

class MissingFiles : public PluginFixture {
 protected:
  MissingFiles() { home_.setSetting("showWelcome", "0"); }

  // Returns only when the run has ended, so the statuses read afterwards are settled.
  void process() {
    startProcessing(player());
    waitForProcessing(player());
  }

  std::vector<std::string> statuses(const std::vector<Track>& tracks) {
    std::vector<std::string> found;
    for (const Track& track : tracks) found.push_back(player().songStatus(track.file));
    return found;
  }
};

TEST_F(MissingFiles, SongsDeletedInMidRunLeaveTheRunToEnd) {
  const TempDir music;
  std::vector<Track> tracks = collection();
  for (Track& track : tracks) {
    const std::string copy =
        wideToMultiByte(music.path()) + track.file.substr(track.file.rfind('\\'));
    // TRUE makes the copy fail if the name is taken, so two songs with the same file name would
    // stop the test here.
    ASSERT_TRUE(CopyFileA(track.file.c_str(), copy.c_str(), TRUE));
    track.file = copy;
  }
  start(tracks);
  startProcessing(player());
  // Deleting starts only after one song is analysed, which puts it in the middle of the run.
  waitUntil("the first analysis", [&] { return log().find("Analyzed:") != std::string::npos; });
  std::vector<Track> deleted;
  std::vector<Track> kept;
  for (int i = 0; i < std::ssize(tracks); ++i) {
    // Deletion can fail, for example while the file is held open; such a song then counts as kept,
    // and must end up processed like the others.
    const bool gone =
        i >= kFirstDeleted && i <= kLastDeleted && DeleteFileA(tracks[i].file.c_str());
    (gone ? deleted : kept).push_back(tracks[i]);
  }
  ASSERT_THAT(deleted, testing::Not(testing::IsEmpty()));
  waitForProcessing(player());

  // Whatever was analysed before its file went stays so; the rest waits for the file.
  for (const Track& track : deleted) {
    EXPECT_THAT(player().songStatus(track.file), testing::AnyOf("Analyzed", "To be analyzed"));
  }
  EXPECT_THAT(statuses(kept), testing::Each(testing::AnyOf("Analyzed", "Unanalyzable")));
  player().sendRecords({kept.front()});
  EXPECT_EQ(titles().size(), kMixSize);

  // Once the player has forgotten them too, they leave.
  player().setDatabase(kept);
  process();
  EXPECT_THAT(statuses(deleted), testing::Each(std::string("Unknown")));
  // One kept song is expected to be unanalyzable: if all seven deletions succeed, 14 songs leave 7
  // kept and 6 mixable.
  EXPECT_EQ(viewText(IDC_VIEW_STATUS), std::to_string(kept.size() - 1) + " tracks are mixable");
}

TEST_F(MissingFiles, WithoutTheDecoderOnlyWaveSongsAreAnalysed) {
  const std::vector<Track> clips = scanMusicFolder(besideProgram("..\\clips"));
  // The first three songs of the collection stand for the wave files, hence the 3 in the status
  // below.
  const std::vector<Track> waves(collection().begin(), collection().begin() + 3);
  std::vector<Track> tracks = clips;
  tracks.insert(tracks.end(), waves.begin(), waves.end());
  player_.emplace(HostOptions{.home = home_, .database = tracks, .decoder = ""});
  process();

  EXPECT_THAT(statuses(clips), testing::Each(std::string("Unanalyzable")));
  EXPECT_THAT(statuses(waves), testing::Each(std::string("Analyzed")));
  EXPECT_EQ(viewText(IDC_VIEW_STATUS), "3 tracks are mixable");
}

}  // namespace
}  // namespace velmora::standin
