/*
 * Synchronises a real engine in a temporary folder with made-up host playlists, and checks
 * progress, the host counts and which songs are removed. Songs are told apart by the number in
 * their path, so overlapping ranges act as a changed host library.
 */
#include "plugin/processing/host_sync.h"

#include <gmock/gmock.h>

#include "plugin/engine/create_engine.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

class HostSyncPass : public testing::Test {
 protected:
  // Synchronises with songs number `first` to `last`, and is suspended once the library has
  // `stopAt` songs.
  bool sync(int first, int last, int stopAt = -1) {
    ItemRecords records;
    for (int number = first; number <= last; ++number) {
      ItemRecord& record = records.append();
      record.filename = newRecordText("C:\\music\\" + std::to_string(number) + ".mp3");
      record.title = newRecordText("Song");
      setExtendedInfo(record, "FILESIZE", "100");
      setExtendedInfo(record, "FILETIME", "1000");
    }
    // A `stopAt` of -1 equals no song count, so such a pass is never suspended.
    return sync_.syncLibraryWithHost(
        records, [&] { return engine_->getSongCount() == stopAt; },
        [&] { percents_.push_back(sync_.percent()); });
  }

  TempDir folder_;
  std::unique_ptr<EngineInterface> engine_ = createEngine(folder_.path(L"default.zblib"), {});
  HostSync sync_{*engine_};
  std::vector<int> percents_;
};

TEST_F(HostSyncPass, FillsHalfTheBarAndMirrorsTheHost) {
  EXPECT_TRUE(sync(1, 25));
  // One report for every ten songs, scaled to 50: 0, 10 and 20 of 25 songs give 0, 20 and 40.
  EXPECT_THAT(percents_, testing::ElementsAre(0, 20, 40));
  EXPECT_EQ(engine_->getHostCountA(), 25);
  EXPECT_EQ(engine_->getHostCountB(), 25);

  // A pass that only removes songs returns false, unlike the one above that added them.
  EXPECT_FALSE(sync(1, 20));
  EXPECT_EQ(engine_->getSongCount(), 20);
}

TEST_F(HostSyncPass, RemovesNothingWhenSuspendedOrRefused) {
  sync(1, 5);
  // Songs 6, 7 and 8 bring the library to eight. Songs 1 to 5 are not in this list, yet stay, as
  // an unfinished pass cannot tell what is gone.
  EXPECT_TRUE(sync(6, 30, /*stopAt=*/8));
  EXPECT_FALSE(sync_.syncLibraryWithHost(std::nullopt, {}, {}));
  EXPECT_EQ(engine_->getSongCount(), 8);
  EXPECT_EQ(engine_->getHostCountA(), 5);
  EXPECT_FALSE(sync_.syncing());
}

}  // namespace
}  // namespace velmora
