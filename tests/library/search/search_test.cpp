/*
 * Covers the searches a library offers: a twin of a recording by sound or by name, groups of
 * duplicates, songs that could not be analysed, and artists or albums by sound or text. Each test
 * builds a small library in memory with addSong and compares titles or names, mostly in exact
 * order. A fingerprint match needs both enough shared keys and similar values, so the prints here
 * are built to fail one condition at a time. The twin test also saves a second library to disk as
 * an archive.
 */
#include <gmock/gmock.h>

#include "library/search/archive_submission.h"
#include "library/search/group_search.h"
#include "support/library_builder.h"
#include "support/library_checks.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// A song of one and the same recording, told apart by its album.
SongSpec copyOn(const wchar_t* album, SongFlag flags = {}) {
  return {.album = album, .fingerprint = makeFingerprint(1), .flags = flags};
}

TEST(TwinSearch, PrefersProcessedThenAnalysedAndTheLibraryOverTheArchive) {
  // Declared first so that the folder outlasts both libraries.
  const TempDir dir;
  Library archive;
  addSong(archive, copyOn(L"Archived", SongFlag::processed));
  addSong(archive, {.title = L"Without a print", .flags = SongFlag::processed});
  ASSERT_TRUE(archive.save(dir.path(L"archive.zblib")));

  Library library;
  const Song& self = addSong(library, copyOn(L"0", SongFlag::processed));
  const auto twin = [&] {
    // The song itself is passed in to be left out; otherwise it would match its own print every
    // time.
    const Song* song = library.findSongByFingerprint(&self, makeFingerprint(1));
    return song ? song->album()->name() : L"none";
  };
  Fingerprint otherKeys = makeFingerprint(1);
  otherKeys.keys = {4, 3, 2, 1};
  Fingerprint otherSound = makeFingerprint(2);
  otherSound.keys = makeFingerprint(1).keys;
  addSong(library, {.title = L"Other keys", .fingerprint = otherKeys});
  addSong(library, {.title = L"Other sound", .fingerprint = otherSound});
  // One song has the right values under foreign keys, the other the right keys with foreign
  // values. Neither is enough.
  EXPECT_EQ(twin(), L"none");

  addSong(library, copyOn(L"1"));
  addSong(library, copyOn(L"2"));
  // Between equals the song added first wins.
  EXPECT_EQ(twin(), L"1");
  addSong(library, copyOn(L"3", SongFlag::analysed));
  EXPECT_EQ(twin(), L"3");
  library.setPath(dir.path(L"default.zblib"));
  // Setting the path lets the library find archive.zblib in the same folder. The archived song is
  // processed and so outranks "3", which is only analysed.
  EXPECT_EQ(twin(), L"Archived");
  EXPECT_EQ(submitArchiveSongs(library, [](Library&, Song&) {}), 1);
  addSong(library, copyOn(L"4", SongFlag::processed));
  addSong(library, copyOn(L"5", SongFlag::processed));
  // At equal rank the library's own song beats the archive, and "4" beats "5" by coming first.
  EXPECT_EQ(twin(), L"4");
}

TEST(TwinSearch, ByNameAllowsLessThanTenSeconds) {
  Library library;
  const Song* song = &addSong(library, {.title = L"Don't Go", .artist = L"Ann", .seconds = 200});
  // Case and apostrophes are ignored. 200 - 191 = 9 seconds is still accepted, while the 10
  // seconds to 210 are not.
  EXPECT_EQ(library.findSongByName(L"ann", L"dont go", 191), song);
  EXPECT_FALSE(library.findSongByName(L"Ann", L"Don't Go", 210));
  EXPECT_FALSE(library.findSongByName(L"Bo", L"Don't Go", 200));
}

TEST(Duplicates, AreListedGroupAfterGroupInDisplayOrder) {
  Library library;
  const auto add = [&](const wchar_t* title, const wchar_t* artist, int sound,
                       Fingerprint::Keys keys, SongFlag flags = {}) -> Song& {
    return addSong(library, {.title = title,
                             .artist = artist,
                             .fingerprint = Fingerprint{keys, makeFingerprint(sound).values},
                             .flags = flags});
  };
  add(L"a1", L"Zed", 1, {9, 7, 4, 2});
  // Shares 9, 7 and 2 with a1, which is just enough. Being ignored does not keep it off the list,
  // because others in its group are not ignored.
  add(L"a2", L"Bo", 1, {10, 9, 7, 2}, SongFlag::ignoredDuplicate);
  add(L"a3", L"Cy", 1, {9, 7, 4, 2});
  add(L"b1", L"Dee", 2, {9, 7, 4, 2});
  add(L"b2", L"Ann", 2, {7, 4, 2, 1});
  // Shares only 9 and 4 with the a songs. It starts with the duplicate flag set to show that the
  // search clears an outdated one.
  const Song& fewKeys = add(L"few keys", L"Ann", 1, {9, 8, 4, 1}, SongFlag::duplicate);
  add(L"hidden", L"Ann", 1, {9, 7, 4, 2}, SongFlag::filteredOut);
  const Song& ignored = add(L"i1", L"Ann", 3, {5, 5, 5, 5}, SongFlag::ignoredDuplicate);
  // Every song of this group is ignored, so the group is not listed, though its members are still
  // marked as duplicates.
  add(L"i2", L"Ann", 3, {5, 5, 5, 0}, SongFlag::ignoredDuplicate);
  addSong(library);

  // Songs are ordered by artist within a group, and groups by their first song: Ann's group b
  // comes before Bo's group a.
  EXPECT_THAT(titlesOf(library.findDuplicates()), ElementsAre(L"b2", L"b1", L"a2", L"a3", L"a1"));
  EXPECT_TRUE(ignored.has(SongFlag::duplicate));
  EXPECT_FALSE(fewKeys.has(SongFlag::duplicate));
}

TEST(UnanalyzableSongs, LeaveOutTheHiddenAndOnRequestTheAnalysed) {
  Library library;
  addSong(library, {.title = L"a", .artist = L"Zed", .flags = SongFlag::unanalyzable});
  addSong(library, {.title = L"b", .analysis = level(1), .flags = SongFlag::unanalyzable});
  addSong(library, {.title = L"c", .flags = SongFlag::unanalyzable | SongFlag::filteredOut});
  addSong(library);
  // The order follows the artist, not the title: Zed's song comes last.
  EXPECT_THAT(titlesOf(library.getUnanalyzableSongs()), ElementsAre(L"b", L"a"));
  EXPECT_THAT(titlesOf(library.getUnanalyzableSongs(true)), ElementsAre(L"a"));
}

TEST(GroupSearch, FindsArtistsAndAlbumsBySoundOrName) {
  Library library;
  for (const auto& [name, sound] : {std::pair(L"Far", 9000), {L"Here", 0}, {L"Near", 500}}) {
    for (int i = 0; i < 6; ++i) {
      // Each name serves as both artist and album with six analysed songs at one level, so the
      // profiles lie at 0, 500 and 9000.
      addSong(
          library,
          {.title = std::to_wstring(i), .artist = name, .album = name, .analysis = level(sound)});
    }
  }
  const Song& single = addSong(library, {.artist = L"Unknown", .album = L"Near", .path = L"D:\\a"});
  // The profiles must be computed before getProfile is dereferenced below.
  library.updateStatistics();
  const Artist& here = *library.findArtistByName(L"Here");

  EXPECT_THAT(namesOf(findNearestAlbums(library, *here.getProfile(), 2)),
              ElementsAre(L"Here", L"Near"));
  const auto isHere = [&](const MixItem& item) { return &item == &here; };
  // Nine are allowed but two come back: Here is excluded, and the artist Unknown has no analysed
  // song to compare.
  EXPECT_THAT(namesOf(findNearestArtists(library, *here.getProfile(), 9, isHere)),
              ElementsAre(L"Near", L"Far"));

  // Two albums are called Near, one for each artist. Text before @@ narrows the search by artist,
  // and a song's path finds its album too.
  EXPECT_EQ(findAlbums(library, L"near").size(), 2U);
  EXPECT_THAT(findAlbums(library, L"unknown@@near"), ElementsAre(single.album()));
  EXPECT_THAT(findAlbums(library, L"D:\\a"), ElementsAre(single.album()));
}

}  // namespace
}  // namespace velmora
