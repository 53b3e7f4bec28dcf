/*
 * Tests how a library writes its cache file while other things happen to that file. A flush first
 * writes a file with "-saving" at the end of its name and then puts it in the place of the cache,
 * so the tests look at both names. They cover when a flush writes at all, when it spares the file
 * on disk, what it reports on failure, and that it can run while another thread adds songs. The
 * last test moves caches that cannot be read out of the way.
 */
#include <gmock/gmock.h>

#include <future>

#include "library/cache/set_aside.h"
#include "platform/file_system.h"
#include "support/captured_log.h"
#include "support/library_builder.h"
#include "support/library_checks.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Flush : testing::Test {
  Flush() {
    library.setPath(cache);
    // Makes the library dirty, so the first flush of a test has something to write.
    addSong(library);
  }

  // The order of the members matters: cache is built from dir, and library holds a pointer to
  // listener. Members are destroyed in reverse, so the library goes first.
  TempDir dir;
  std::wstring cache = dir.path(L"default.zblib");
  RecordingListener listener;
  Library library{&listener};
};

TEST_F(Flush, WritesOnlyWhatIsDirtyAndLeavesNoTemporaryFile) {
  // A temporary file left by an earlier save must not get in the way, nor remain afterwards.
  writeFile(cache + L"-saving", Bytes(10'000));
  ASSERT_TRUE(library.flush(false));
  EXPECT_FALSE(library.isDirty());
  EXPECT_EQ(Library::load(cache)->songs().size(), 1U);
  EXPECT_EQ(listFolder(dir.path())->size(), 1U);

  removeFile(cache);
  // Forcing does not write a library that is not dirty: the call succeeds, and the removed file
  // stays away.
  EXPECT_TRUE(library.flush(true));
  EXPECT_FALSE(pathExists(cache));
}

TEST_F(Flush, SparesAFileThatSomebodyElseChangedUnlessForced) {
  ASSERT_TRUE(library.flush(false));
  addSong(library, {.title = L"Second"});
  // Another modification time is all it takes for the file to count as changed by somebody else.
  setModificationTime(cache, 1'000'000'000);

  EXPECT_FALSE(library.flush(false));
  EXPECT_TRUE(library.changedOnDisk() && library.isDirty());
  EXPECT_EQ(Library::load(cache)->songs().size(), 1U);

  EXPECT_TRUE(library.flush(true));
  EXPECT_FALSE(library.changedOnDisk());
  const auto loaded = Library::load(cache);
  EXPECT_EQ(loaded->songs().size(), 2U);
  loaded->markDirty();
  // A library that was just loaded knows the time of its file, so it may write without force.
  EXPECT_TRUE(loaded->flush(false));
}

TEST_F(Flush, ReportsFailuresAndStaysDirty) {
  // Drops what the setup reported, so that the list below holds the two failures alone.
  listener.events.clear();
  // Turns the cache path into a folder with a file in it, which cannot be replaced. The new
  // content must then still be complete under the temporary name.
  writeFile(cache + L"\\in the way", "");
  EXPECT_FALSE(library.flush(true));
  EXPECT_TRUE(Library::load(cache + L"-saving"));

  library.setPath(dir.path(L"no such folder\\default.zblib"));
  EXPECT_FALSE(library.flush(true));
  EXPECT_TRUE(library.isDirty());
  EXPECT_THAT(listener.events, ElementsAre(L"Unable to delete cache for updating.",
                                           L"Error creating updated cache."));
}

TEST_F(Flush, LosesNoChangeMadeWhileItRuns) {
  constexpr std::size_t kSongs = 200;
  auto adding = std::async(std::launch::async, [&] {
    for (std::size_t i = 1; i < kSongs; ++i) {
      // Held for one song at a time, so a flush can get its turn between two songs.
      const auto scope = library.writing();
      addSong(library, {.title = std::to_wstring(i)});
    }
  });
  // Each flush during the adding must leave a file that loads, however many songs it caught.
  while (adding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    ASSERT_TRUE(library.flush(false));
    ASSERT_TRUE(Library::load(cache));
  }
  // Picks up what came after the last flush in the loop. The setup added one song and the thread
  // 199, which makes 200.
  ASSERT_TRUE(library.flush(false));
  EXPECT_EQ(Library::load(cache)->songs().size(), kSongs);
}

TEST_F(Flush, UnreadableCachesAreSetAsideEachUnderItsOwnName) {
  const CapturedLog log;
  // With no file there is nothing to move, and that counts as success.
  EXPECT_TRUE(setAsideUnreadableCache(cache));
  for (const char* content : {"first", "second"}) {
    writeFile(cache, content);
    ASSERT_TRUE(setAsideUnreadableCache(cache));
  }
  EXPECT_FALSE(pathExists(cache));
  EXPECT_EQ(readTextFile(cache + L".unreadable-1"), "first");
  EXPECT_EQ(readTextFile(cache + L".unreadable-2"), "second");
  EXPECT_THAT(log.text(), testing::HasSubstr("default.zblib.unreadable-2"));
}

}  // namespace
}  // namespace velmora
