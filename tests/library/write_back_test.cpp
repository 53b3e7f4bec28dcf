/*
 * Checks when song data is written into files and when it must not be, through storeSongData,
 * storePendingSongData and savePendingChanges. MP3 songs start as the same bytes, audio_, so a
 * file that differs from them has been written. Song flags carry the state between calls:
 * tagWritePending asks for a write, and hasAnalysisTag records that the file holds the data.
 */
#include "library/write_back/write_back.h"

#include "platform/file_system.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "write_back_fixture.h"

namespace velmora {
namespace {

class WriteBack : public WriteBackFixture {
 protected:
  Song& addMp3(std::wstring_view name, SongFlag flags = SongFlag::processed,
               const wchar_t* album = L"Album") {
    writeFile(folder_.path(name), audio_);
    return addWaitingSong(name, flags, album);
  }
  // Holds only for songs made by addMp3, whose files start as audio_.
  bool wasWritten(const Song& song) { return readTextFile(song.getLocation()) != audio_; }

  const std::string audio_ = mpegFrames(200);
};

TEST_F(WriteBack, AFreshLibraryLearnsAnMp3AndAWaveFileFromTheirTags) {
  writeFile(folder_.path(L"a.mp3"), audio_);
  expectAFreshLibraryToLearnTheSong(L"a.mp3");
  writeFile(folder_.path(L"a.wav"), waveFile(std::vector<std::int16_t>(40'000), 1, 8000));
  expectAFreshLibraryToLearnTheSong(L"a.wav");
}

TEST_F(WriteBack, AFileThatHasTheDataIsNotSavedAgain) {
  Song& song = addMp3(L"a.mp3");
  ASSERT_TRUE(library_.storeSongData(song.getLocation()));
  ASSERT_TRUE(setModificationTime(song.getLocation(), 1'000'000'000));
  // With the flag gone the library has to look into the file itself. It finds the data, sets the
  // flag again and leaves the file's time as it was.
  song.clearFlag(SongFlag::hasAnalysisTag);
  EXPECT_TRUE(library_.storeSongData(song.getLocation()));
  EXPECT_EQ(fileFacts(song.getLocation())->modified, 1'000'000'000);
  EXPECT_TRUE(song.has(SongFlag::hasAnalysisTag));
}

TEST_F(WriteBack, AFailedSaveIsReportedAndNotTriedAgain) {
  // No file is created, so the save must fail; the pending flag is dropped all the same, which
  // keeps later runs from trying again.
  Song& song = addWaitingSong(L"missing.mp3");
  EXPECT_EQ(library_.storePendingSongData(StoreMode::processed), 0);
  EXPECT_FALSE(
      song.has(SongFlag::hasAnalysisTag | SongFlag::tagWritePending | SongFlag::tagWriteRunning));
}

TEST_F(WriteBack, AForbiddenFileAndTheSourceOfACopyStayAsTheyAre) {
  Song& song = addMp3(L"a.mp3", SongFlag::keepTags);
  const auto tags = openTagsForFile(song.getLocation(), false);
  // A song with keepTags counts as done here although nothing is written, whereas
  // savePendingChanges answers false.
  EXPECT_TRUE(library_.storeSongData(song.getLocation()));
  EXPECT_FALSE(savePendingChanges(&library_, *tags, song, {}));

  song.clearFlag(SongFlag::keepTags);
  // With a target path only the copy receives the data, so the song, which still points at the
  // source, must not gain hasAnalysisTag.
  EXPECT_TRUE(savePendingChanges(nullptr, *tags, song, folder_.path(L"copy.mp3")));
  EXPECT_TRUE(openTagsForFile(folder_.path(L"copy.mp3"), true)->hasFingerprintData());
  EXPECT_FALSE(wasWritten(song));
  EXPECT_FALSE(song.has(SongFlag::hasAnalysisTag));
}

TEST_F(WriteBack, TheModeDecidesWhichSongsAreWrittenAndWhichWait) {
  // The album "Complete" holds one processed song. The default album holds b.mp3, which is
  // processed, and c.mp3, which is not, so b.mp3 has to wait and c.mp3 loses its pending flag.
  const Song& complete = addMp3(L"a.mp3", SongFlag::processed, L"Complete");
  const Song& early = addMp3(L"b.mp3");
  Song& unconfirmed = addMp3(L"c.mp3", {});

  EXPECT_EQ(library_.storePendingSongData(StoreMode::completeAlbums), 1);
  EXPECT_TRUE(wasWritten(complete));
  EXPECT_TRUE(early.has(SongFlag::tagWritePending));
  EXPECT_FALSE(unconfirmed.has(SongFlag::tagWritePending));

  unconfirmed.setFlag(SongFlag::tagWritePending);
  listener_.cancelled = true;
  // Cancelling takes effect after a song, not before the first: each call writes one song and
  // stops, so two calls finish the two that wait.
  EXPECT_EQ(library_.storePendingSongData(StoreMode::off), 1);
  EXPECT_TRUE(wasWritten(early));
  EXPECT_FALSE(wasWritten(unconfirmed));
  EXPECT_EQ(library_.storePendingSongData(StoreMode::off), 1);
  EXPECT_TRUE(wasWritten(unconfirmed));
}

}  // namespace
}  // namespace velmora
