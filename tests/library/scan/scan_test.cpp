/*
 * Runs the library's scan against real files in a temporary folder: adding paths, refreshing known
 * songs and rereading tags. The Scan fixture registers a small handler for two extensions and
 * gives the library a listener that can stop a scan or say where a missing file went. Most tests
 * write files, call addPath or refresh, and then compare titles. Others pass the tags in directly,
 * so no file has to exist.
 */
#include <gmock/gmock.h>

#include "library/scan/tag_names.h"
#include "library/tags/id3/id3_reader.h"
#include "platform/file_system.h"
#include "support/captured_log.h"
#include "support/library_builder.h"
#include "support/library_checks.h"
#include "support/scoped_handlers.h"
#include "support/song_files.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Like the host's decoder, it has tags for one of its kinds of file only.
class TagOnlyHandler : public FileTypeHandler {
 public:
  std::wstring_view getName() const override { return L"Test"; }
  std::span<const std::wstring_view> getExtensions() const override { return kExtensions; }
  std::unique_ptr<TagReader> openTags(std::wstring_view path, bool skipStream) const override {
    return hasFileExtension(path, L".mp3") ? newID3Reader(path, skipStream) : nullptr;
  }
  bool loadSignal(SignalObj&, std::wstring_view, int) const override { return false; }

 private:
  static constexpr std::wstring_view kExtensions[] = {L".mp3", L".m4a"};
};

// The library is declared after the listener whose address it receives, so it is destroyed first
// and cannot call a listener that is gone.
struct Scan : testing::Test {
  struct Listener : RecordingListener {
    // Answers by rewriting the path in place. Returning false for all other files lets the library
    // drop them.
    bool locateMissingFile(Library&, std::wstring& path, ListenerArg) override {
      if (!path.ends_with(L"moving.mp3")) return false;
      path = newPlace;
      return true;
    }
    std::wstring newPlace;
  };

  Scan() { registerFileTypeHandler(handler); }

  void writeSong(std::wstring_view name, std::string_view title, std::string_view more = {}) {
    // An empty title still writes a TIT2 frame; the tests then expect the title to come from the
    // file name.
    writeFile(dir.path(name), id3Tag(id3TextFrame("TIT2", title).append(more)) + mpegFrames(100));
  }

  TempDir dir;
  ScopedHandlers handlers;
  TagOnlyHandler handler;
  Listener listener;
  Library library{&listener};
};

TEST_F(Scan, AddsEachSongFileBelowAFolderOnce) {
  writeSong(L"a\\deep\\tagged.mp3", "Tagged", id3TextFrame("TCOM", "Bach"));
  // These cover a name starting with "._", a folder whose name starts with a dot, and two
  // extensions that no handler claims.
  for (const auto* skipped : {L"._song.mp3", L".TRASH\\old.mp3", L"list.m3u", L"notes.txt"}) {
    writeSong(skipped, "Skipped");
  }
  writeFile(dir.path(L"no__tags.m4a"), "x");

  // The trailing backslash must not produce doubled separators, since the location is compared
  // below.
  EXPECT_TRUE(library.addPath(dir.path() + L'\\'));
  // The two underscores collapse into one space, and the order ignores case: in plain code order
  // "Tagged" would come first.
  ASSERT_THAT(titlesOf(library.songs()), ElementsAre(L"no tags", L"Tagged"));
  EXPECT_EQ(inconsistencyOf(library), "");
  EXPECT_TRUE(library.isDirty() && library.needsWork());
  EXPECT_EQ(library.songs()[0]->artist()->name(), L"Various Artists");
  const Song& tagged = *library.songs()[1];
  EXPECT_EQ(tagged.getLocation(), dir.path(L"a\\deep\\tagged.mp3"));
  EXPECT_EQ(std::tuple(tagged.bitrate, tagged.size),
            std::tuple(128, fileFacts(tagged.getLocation())->size));
  EXPECT_EQ(tagged.getArtist(ArtistRole::composer)->name(), L"Bach");

  std::vector<Song*> met;
  // The second pass adds nothing and so returns false, but it still reports the two songs it came
  // across.
  EXPECT_FALSE(library.addPath(dir.path(), {.metSongs = &met}));
  EXPECT_EQ(met.size(), 2U);
  EXPECT_FALSE(library.addPath(dir.path(L"list.m3u")));
  EXPECT_FALSE(library.addPath(dir.path(L"absent.mp3")));
}

TEST_F(Scan, HoldsBackNewSongsAndHonoursAnExclusion) {
  for (const auto* name : {L"b.mp3", L"a.mp3", L"demo.mp3"}) writeSong(name, "");
  addSong(library, {.title = L"ab"});
  SongFilter exclusion;
  exclusion.setConditions({{FilterField::file, TextOperator::endsWith, L"demo.mp3"}});

  std::vector<Song*> created;
  // With newSongs given, found songs are handed out instead of entering the library. They are
  // complete, but the library does not list them until appendSongs is called.
  library.addPath(dir.path(), {.newSongs = &created, .exclusion = &exclusion});
  EXPECT_EQ(library.songs().size(), 1U);
  library.appendSongs(created);
  // The existing "ab" ends up between the new songs, so appendSongs merges by order rather than
  // adding at the end.
  EXPECT_THAT(titlesOf(library.songs()), ElementsAre(L"a", L"ab", L"b"));
}

TEST_F(Scan, StopsWhenTheListenerSaysSo) {
  for (const auto* name : {L"x\\1.mp3", L"x\\2.mp3", L"y\\3.mp3"}) writeSong(name, "");
  listener.goesOn = false;
  library.addPath(dir.path());
  // The listener refuses from the start, yet one song gets in, because its answer takes effect
  // only after a song was added. The refusal also ends the walk through the other folder.
  EXPECT_EQ(library.songs().size(), 1U);
}

TEST_F(Scan, SongWhoseTagsThrowLeavesNothingBehind) {
  struct Throwing : SongSpecTags {
    using SongSpecTags::SongSpecTags;
    std::wstring getConductor() const override { throw std::runtime_error("no"); }
  } record({.composer = L"Bach"});
  const CapturedLog log;
  // The host record supplies the tags, so the path needs no file. The exception is caught and
  // logged inside addPath, and the caller sees only false.
  EXPECT_FALSE(library.addPath(L"C:\\a.mp3", {.hostRecord = &record}));
  EXPECT_EQ(log.text(), "Exception adding C:\\a.mp3\n");
  EXPECT_FALSE(library.findSongByPath(L"C:\\a.mp3"));
  // The record names a composer and the song would need an album and a genre; none of them may
  // outlive the failed song.
  EXPECT_TRUE(library.artists().empty() && library.albums().empty() && library.genres().empty());
}

TEST_F(Scan, RefreshRereadsFollowsOrDropsEachSong) {
  for (const auto* name : {L"edited.mp3", L"gone.mp3", L"moving.mp3", L"same.mp3"}) {
    writeSong(name, "");
  }
  library.addPath(dir.path());
  // Nothing has changed on disk yet, so a refresh reports no change.
  EXPECT_FALSE(library.refresh(true));

  writeSong(L"edited.mp3", "New Title");
  // Sets a time that surely differs from the one just scanned, since two writes in quick
  // succession might share a timestamp.
  setModificationTime(dir.path(L"edited.mp3"), 1'000'000'000);
  removeFile(dir.path(L"gone.mp3"));
  removeFile(dir.path(L"moving.mp3"));
  writeSong(L"elsewhere\\z.mp3", "Moved");
  listener.newPlace = dir.path(L"elsewhere\\z.mp3");

  EXPECT_TRUE(library.refresh(false));
  // The edited song is reread, the gone one dropped, and the moving one continues under the new
  // path with the tags found there.
  EXPECT_THAT(titlesOf(library.songs()), ElementsAre(L"New Title", L"same", L"Moved"));
  EXPECT_EQ(library.albums().size(), 2U);
  EXPECT_EQ(inconsistencyOf(library), "");
}

TEST_F(Scan, RereadingTagsChangesAndDirtiesOnlyWhatDiffers) {
  SongSpec spec{.artist = L"Ann", .year = 98};
  Song& song = addSong(library, spec);
  EXPECT_EQ(song.year, 1998);
  EXPECT_FALSE(song.hasField(SongField::trackGain));
  // The flag is cleared and the library flushed so that anything reported by reread comes from the
  // reread itself. Flushing needs a path to write to, hence setPath.
  song.clearFlag(SongFlag::needsLookup);
  library.setPath(dir.path(L"cache"));
  library.flush(true);
  // Captures spec by reference, so a later change to spec changes what the next call reads.
  const auto reread = [&] {
    const SongSpecTags tags(spec);
    const bool changed = library.readSongTags({}, song, &tags);
    return std::tuple(changed, library.isDirty(), song.has(SongFlag::needsLookup));
  };
  // The tags still say 98 while the song holds 1998, and this does not count as a difference.
  EXPECT_EQ(reread(), std::tuple(false, false, false));

  spec = {.artist = L"Bo", .album = L"", .genre = L"ROCK", .year = 99};
  EXPECT_TRUE(wouldChangeArtist(library, song, spec.artist) && wouldChangeAlbum(song, spec.album));
  // Names that differ only in case count as the same genre.
  EXPECT_FALSE(wouldChangeGenre(song, spec.genre));
  listener.events.clear();
  EXPECT_EQ(reread(), std::tuple(true, true, true));
  EXPECT_EQ(song.year, 99);
  // An empty album name leads to Miscellaneous, and Ann and Album vanish with their last song. The
  // order of these events is left open.
  EXPECT_THAT(listener.events, UnorderedElementsAre(L"-Ann", L"-Album", L"+Miscellaneous"));

  EXPECT_EQ(titleFromFileName(L"no dot"), L"Untitled");
  // A name without a dot and one with nothing before the dot both fall back to the same title.
  EXPECT_EQ(titleFromFileName(L".mp3"), L"Untitled");
}

}  // namespace
}  // namespace velmora
