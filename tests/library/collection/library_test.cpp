/*
 * Drives a Library through additions, moves, tag reads and removals, and checks that its path
 * lookup, artists, albums and genres keep in step with the songs. Two channels are listened to: a
 * listener given at construction hears of records announced or dropped, and removal observers come
 * and go by subscription. Filters play two parts: the view filter hides songs and so holds
 * announcements back, and the filter of the settings exempts songs from work.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/captured_log.h"
#include "support/library_builder.h"
#include "support/library_checks.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Library, FindsSongsWhateverTheCaseOrSeparator) {
  Library library;
  Song& song = addSong(library, {.path = L"C:\\Music/Ann\\One.mp3"});
  EXPECT_EQ(library.findSongByPath(L"c:/music\\ANN/one.MP3"), &song);
  EXPECT_FALSE(library.findSongByPath(L"One.mp3"));
  // Folder and name must split where the song's own path does; joined as they stand, these two
  // lack a backslash.
  EXPECT_FALSE(library.findSong(L"C:\\Music\\An", L"nOne.mp3"));

  addSong(library, {.title = L"Other", .path = L"C:\\M.mp3"});
  // The lookup follows a move: the new place finds the song and the old one no longer does. The
  // song keeps position 0 although another was added before the move.
  ASSERT_TRUE(library.setSongFullLocation(song, L"http://host/A.mp3"));
  EXPECT_EQ(library.findSongByPath(song.getLocation()), &song);
  EXPECT_EQ(song.getLocation(), L"http://host/A.mp3");
  EXPECT_EQ(library.indexOfSong(&song), 0);
  EXPECT_FALSE(library.findSongByPath(L"C:\\Music\\Ann\\One.mp3"));

  // Without a new name the song keeps A.mp3, and only its folder changes.
  ASSERT_TRUE(library.setSongLocation(song, L"D:\\", std::nullopt));
  EXPECT_EQ(song.getLocation(), L"D:\\A.mp3");
  EXPECT_EQ(library.findSongByPath(song.getLocation()), &song);

  const CapturedLog log;
  Song stranger;
  // A path that ends in a separator names no file. The refused removal of a stranger, unlike the
  // two refused moves, logs nothing.
  EXPECT_FALSE(library.setSongFullLocation(song, L"C:\\"));
  EXPECT_FALSE(library.setSongLocation(stranger, L"C:", std::nullopt));
  EXPECT_FALSE(library.removeSong(stranger));
  EXPECT_EQ(log.text(),
            "Unexpected call to setSongFullLocation (bad path).\n"
            "Unexpected call to setSongLocation (missing song).\n");
}

TEST(Library, MatchesArtistsLooselyUnlessNamesAreExact) {
  Library library;
  const Artist* artist = &library.getOrAddArtist(L"AC/DC ");
  // Case, accent, punctuation and the space at the end make no difference, so each spelling gets
  // the one record.
  for (const auto* name : {L"AC/DC ", L"ac-dc", L"\u00C1cdc"}) {
    EXPECT_EQ(&library.getOrAddArtist(name), artist);
  }
  library.setExactArtistNames(true);
  // With exact names on, a spelling that matched loosely before makes an artist of its own.
  EXPECT_NE(&library.getOrAddArtist(L"ac-dc"), artist);
  EXPECT_EQ(library.findArtistByName(L"AC/DC "), artist);
}

TEST(Library, KeepsAlbumsOfOneNameApartByFolder) {
  Library library;
  const auto add = [&](const wchar_t* album, const wchar_t* path, int track) {
    // The path doubles as the title, so titlesOf shows which file stands where.
    return addSong(library, {.title = path, .album = album, .path = path, .track = track}).album();
  };
  // Case and a leading "The" do not separate albums, but the folder does: A\1 starts its own
  // album, while b\2 and B\3 join B\1. The album keeps the name its first song gave it.
  const Album* album = add(L"The Best", L"B\\1", 3);
  EXPECT_NE(add(L"Best", L"A\\1", 1), album);
  add(L"best", L"b\\2", 1);
  add(L"BEST", L"B\\3", 3);
  // Track 1 comes first; of the two songs with track 3, the one added later stands before the
  // other.
  EXPECT_THAT(titlesOf(album->songs()), ElementsAre(L"b\\2", L"B\\3", L"B\\1"));
  EXPECT_THAT(namesOf(library.albums()), ElementsAre(L"Best", L"The Best"));

  EXPECT_TRUE(library.setAlbumsByFolder(false));
  add(L"Best", L"C\\1", 1);
  // The song in folder C joins an album already there, and the two albums kept apart earlier are
  // not merged.
  EXPECT_EQ(library.albums().size(), 2U);
}

// Each removal reaches an observer as genre, album, artist, song, one letter for each. The first
// removal's r is Bach, since Ann still has a song; the second's is Ann.
TEST(Library, RemovingASongTakesAlongWhatOnlyItUsed) {
  struct Observer : RemovalObserver {
    void genreRemoved(const Genre&) override { heard += 'g'; }
    void albumRemoved(const Album&) override { heard += 'l'; }
    void artistRemoved(const Artist&) override { heard += 'r'; }
    void songRemoved(const Song&) override { heard += 's'; }
    std::string heard;
  } lasting, brief;
  RecordingListener listener;
  Library library(&listener);
  Song& one = addSong(library, {L"One", L"Ann", L"First", L"Rock", {}, L"Bach"});
  Song& two = addSong(library, {L"Two", L"Ann", L"Second", L"Jazz"});
  EXPECT_THAT(listener.events, ElementsAre(L"+First", L"+Rock", L"+Ann", L"+Second", L"+Jazz"));
  // A record that a song still uses cannot be removed on its own.
  EXPECT_FALSE(library.removeGenre(*one.genre()) || library.removeAlbum(*one.album()) ||
               library.removeArtist(*one.artist()));

  listener.events.clear();
  const RemovalSubscription subscription(library.removalObservers(), lasting);
  {
    // Ends with the block, so brief hears of the first song's removal and not of the second's.
    const RemovalSubscription second(library.removalObservers(), brief);
    EXPECT_TRUE(library.removeSong(one));
  }
  EXPECT_THAT(listener.events, ElementsAre(L"-Rock", L"-First", L"-Bach", L"-One"));
  EXPECT_EQ(inconsistencyOf(library), "");

  library.removeSong(two);
  EXPECT_EQ(brief.heard, "glrs");
  EXPECT_EQ(lasting.heard, "glrsglrs");
}

TEST(Library, StaysConsistentThroughRandomChanges) {
  // The fixed seed repeats the same changes, so a failing step can be reached again.
  std::mt19937 dice(7);
  // Four names and the empty one allow only 5 x 5 = 25 paths, so songs are soon met again and
  // records are shared, dropped and made anew.
  const auto pick = [&](const wchar_t* stem) {
    const unsigned number = dice() % 5;
    return number == 0 ? std::wstring() : stem + std::to_wstring(number);
  };
  Library library;
  for (int step = 0; step < 1500; ++step) {
    const std::wstring path = pick(L"Folder") + L'\\' + pick(L"File");
    const SongSpec spec{pick(L"Title"),
                        pick(L"Name"),
                        pick(L"Album"),
                        pick(L"Genre"),
                        path,
                        pick(L"Name"),
                        static_cast<int>(dice() % 4)};
    const SongSpecTags tags(spec);
    if (Song* song = library.findSongByPath(path); !song) {
      addSong(library, spec);
    } else if (dice() % 2) {
      library.removeSong(*song);
    } else {
      library.readSongTags(path, *song, &tags);
      // A second read of the same tags must find nothing to change.
      ASSERT_FALSE(library.readSongTags(path, *song, &tags)) << step;
    }
    ASSERT_EQ(inconsistencyOf(library), "") << step;
  }
  while (!library.songs().empty()) library.removeSong(*library.songs().back());
  EXPECT_TRUE(library.artists().empty() && library.albums().empty() && library.genres().empty());
}

std::unique_ptr<SongFilter> genreFilter(const wchar_t* genre) {
  auto filter = std::make_unique<SongFilter>();
  filter->setConditions({{FilterField::genre, TextOperator::is, genre}});
  return filter;
}

TEST(Library, AnnouncesRecordsOnlyOnceASongOfTheirsIsVisible) {
  RecordingListener listener;
  Library library(&listener);
  // The song's genre is Rock, so this filter hides it, and its records stay unannounced until the
  // filter is taken away.
  library.setViewFilter(genreFilter(L"Jazz"));
  const Song& song = addSong(library);
  EXPECT_TRUE(song.has(SongFlag::filteredOut));
  EXPECT_THAT(listener.events, IsEmpty());

  library.setViewFilter(nullptr);
  EXPECT_FALSE(song.has(SongFlag::filteredOut));
  EXPECT_THAT(listener.events, ElementsAre(L"+Rock", L"+Artist", L"+Album"));
}

TEST(Library, AnnouncesNewGenresAtOnceUnderAFilterWithoutConditions) {
  RecordingListener listener;
  Library library(&listener);
  library.setViewFilter(nullptr);
  library.getOrAddGenre(L"Jazz");
  EXPECT_THAT(listener.events, ElementsAre(L"+Jazz"));

  library.setViewFilter(genreFilter(L"Rock"));
  // No visible song has this genre yet, so under a filter with a condition it is held back.
  library.getOrAddGenre(L"Blues");
  EXPECT_THAT(listener.events, ElementsAre(L"+Jazz"));
}

TEST(Library, NeedsWorkForSongsThatWaitAndAreNotExcluded) {
  // One object plays both parts: the listener that the library asks for settings, and the settings
  // themselves, whose filter exempts Speech.
  struct Settings : LibraryListener, LibrarySettings {
    const LibrarySettings* getSettings() override { return this; }
    const SongFilter* getFilter() const override { return filter.get(); }
    std::unique_ptr<SongFilter> filter = genreFilter(L"Speech");
  } settings;
  // A song waits while it is neither processed nor unanalyzable, unless the settings' filter
  // matches it. A pending submission counts even for a processed song that the filter matches.
  const std::pair<SongSpec, bool> cases[] = {
      {{}, true},
      {{.flags = SongFlag::processed}, false},
      {{.flags = SongFlag::unanalyzable}, false},
      {{.genre = L"Speech"}, false},
      {{.genre = L"Speech", .flags = SongFlag::processed | SongFlag::submitPending}, true},
  };
  for (const auto& [spec, expected] : cases) {
    Library library(&settings);
    addSong(library, spec);
    // Cleared first, so that only checkPendingWork can have set it.
    library.setNeedsWork(false);
    library.checkPendingWork();
    EXPECT_EQ(library.needsWork(), expected) << bitsOf(spec.flags);
  }
}

TEST(Library, NewGenreVersionVoidsTheServersValues) {
  Library library;
  Genre& genre = library.getOrAddGenre(L"Rock");
  Artist& artist = library.getOrAddArtist(L"Ann");
  genre.serverValue1 = artist.serverValue = 5;
  // The version the library already has changes nothing; a different one zeroes the values of
  // genres and artists and marks the library dirty.
  library.setGenreVersion(0);
  EXPECT_EQ(std::tuple(library.isDirty(), genre.serverValue1), std::tuple(false, 5));
  library.setGenreVersion(1);
  EXPECT_EQ(std::tuple(library.isDirty(), genre.serverValue1, artist.serverValue),
            std::tuple(true, 0, 0));
}

}  // namespace
}  // namespace velmora
