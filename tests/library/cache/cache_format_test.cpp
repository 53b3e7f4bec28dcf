/*
 * Checks the file format of the library cache from both sides: images built byte by byte are
 * loaded and inspected, and libraries built in memory are saved and loaded again. The images come
 * from fullCache, which fills in many fields, and from smallCache, which takes a version and the
 * content to vary. Loading must either give a library in which inconsistencyOf finds nothing or
 * give none at all, and the tests push on this with old versions, cut files, damaged bytes and
 * records that are refused. A load that had to change something leaves the library dirty, while
 * one that took the file as it was does not.
 */
#include <gmock/gmock.h>

#include "core/error.h"
#include "core/session_id.h"
#include "core/streams/memory_streams.h"
#include "library/now.h"
#include "support/cache_image.h"
#include "support/captured_log.h"
#include "support/library_builder.h"
#include "support/library_checks.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The expected values are written out here and not taken from a save, so an error that reading and
// writing share would still show.
TEST(Cache, ReadsEverythingOfAFileAssembledByHand) {
  const auto library = loadImage(fullCache());
  ASSERT_TRUE(library);
  EXPECT_EQ(inconsistencyOf(*library), "");
  // Nothing had to be converted or filled in, so there is no reason to write the file again.
  EXPECT_FALSE(library->isDirty());
  EXPECT_EQ(library->genreVersion(), 77);
  EXPECT_EQ(library->sessionNumber(), kImageSession);
  EXPECT_EQ(library->getField(LibraryField::hostCountA), 1234);
  EXPECT_EQ(*library->getColumnLayout(), (ColumnLayout{{{10, 11}, {12, 13}}, 3, false}));
  EXPECT_THAT(library->folders(), ElementsAre(LibraryFolder{L"C:\\Music", false, true}));
  ASSERT_THAT(titlesOf(library->songs()), ElementsAre(L"Alpha", L"Beta"));

  const Song& song = *library->songs()[0];
  EXPECT_EQ(song.getLocation(), L"C:\\Music\\a.mp3");
  EXPECT_EQ(song.getRecordingIdText(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
  // Several numbers need their full width: 300 does not fit in one byte, and 40000 does not fit in
  // a signed 16-bit number.
  EXPECT_EQ(std::tuple(song.year, song.track, song.seconds, song.bitrate, song.size),
            std::tuple(1999, 300, 40000, 192, 5'000'000));
  EXPECT_EQ(std::tuple(song.genre()->name(), song.album()->name()),
            std::tuple(L"Jazz", L"The First"));
  EXPECT_EQ(song.getArtist(ArtistRole::composer)->name(), L"Bj\u00F6rn");
  EXPECT_EQ(song.getField(SongField::rating), 4);
  // -6.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(song.getField(SongField::trackGain), -6.5);
  EXPECT_EQ(song.getField(SongField::audioDigest)->back(), 120);
  EXPECT_EQ(song.getProperty(SongField::properties, L"mood"), L"calm");
  EXPECT_EQ(
      std::tuple(song.fingerprint()->values[0], song.fingerprint()->keys[0], song.analysis[34]),
      std::tuple(-140, 200, 17));

  const Artist& artist = *song.artist();
  EXPECT_EQ(std::tuple(artist.serverId, artist.serverValue, artist.serverExtra),
            std::tuple(42, 3, 9));
  EXPECT_THAT(*artist.getField(ArtistField::serverIds), ElementsAre(40, 41));
  EXPECT_EQ(artist.getProfile()->sampleCount, 12);
  EXPECT_FALSE(library->findFilterByName(L"old")->matches(library.get(), &song));
}

// Loads the image, adds state that belongs to memory alone, and saves. Anything that leaks into
// the file, and any field that is read but not written back in the same form, shows up as a
// difference from the image.
TEST(Cache, SavesThatFileAgainByteForByte) {
  const TempDir dir;
  writeFile(dir.path(L"in"), fullCache());
  const auto library = Library::load(dir.path(L"in"), {.markOwner = true});
  ASSERT_TRUE(library);

  // None of this is for the file.
  Song& song = *library->songs()[1];
  // The owner fields hold the address of the loaded library, which would mean nothing in a file.
  EXPECT_EQ(song.getField(SongField::owner), library.get());
  EXPECT_EQ(song.artist()->getField(ArtistField::owner), library.get());
  song.setFlag(kMemoryOnlySongFlags);
  // Empty properties have to be written like absent ones, or the bytes would no longer match.
  song.setField(SongField::properties, {});
  song.artist()->setFlag(ArtistFlag::unannounced);
  library->setField(LibraryField::buddyName, L"Bo");

  // The image carries this session number, so the saving session has to have it too for the bytes
  // to be equal.
  sessionId = kImageSession;
  // The target already exists with other content, and any of it left behind the new bytes would
  // fail the comparison.
  writeFile(dir.path(L"out"), Bytes(100'000));
  ASSERT_TRUE(library->save(dir.path(L"out")));
  // Compared as hex so that a failure prints text in which the differing place can be found.
  EXPECT_EQ(toHex(readFile(dir.path(L"out"))), toHex(fullCache()));

  MemoryDataOutput out;
  // Asking for 31 has to fail before the first byte is written, so that no half-written stream is
  // left.
  EXPECT_FALSE(library->writeToStream(out, 31));
  EXPECT_EQ(out.size(), 0U);
  EXPECT_THROW(library->getSong(0), Error);
}

// The reader pools each text of the file once and hashes each folder once, whatever the role.
TEST(Cache, LoadedSongsAreFoundByAnySpellingOfTheirLocation) {
  // "Ann" names a file before it names a folder; two folders differ by a separator at the end.
  Library saved;
  for (const auto* path : {L"Ann\\Ann", L"C:\\Ann", L"C:\\Ann\\One.mp3", L"C:\\Ann\\\\Two.mp3"}) {
    // The title repeats the path as it was given, so the song that a lookup returns tells which of
    // the four it is.
    addSong(saved, {.title = path, .path = path});
  }
  const auto loaded = loadImage(imageOf(saved));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(inconsistencyOf(*loaded), "");

  // The spellings vary in letter case, in the kind of slash and in a doubled separator:
  // c:\\ann/two.mp3 must find the file that was added with two separators before its name.
  const std::pair<const wchar_t*, const wchar_t*> spellings[] = {
      {L"ann/ANN", L"Ann\\Ann"},
      {L"c:/ann", L"C:\\Ann"},
      {L"C:\\ANN\\one.MP3", L"C:\\Ann\\One.mp3"},
      {L"c:\\ann/two.mp3", L"C:\\Ann\\\\Two.mp3"},
  };
  for (const auto& [spelling, title] : spellings) {
    const Song* found = loaded->findSongByPath(spelling);
    ASSERT_TRUE(found) << testing::PrintToString(spelling);
    EXPECT_EQ(found->title(), title);
  }
}

// Loads the same small library in each version from 1 to 32. Where an expectation compares v with
// a number, that number is the version at which the layout or its meaning changes.
TEST(Cache, ReadsTheLayoutOfEveryVersion) {
  for (int v = 1; v <= 32; ++v) {
    SCOPED_TRACE(v);
    // Taken before loading, because a song from a version below 7 gets the time of the load as its
    // date.
    const std::int32_t before = now();
    const auto library = loadImage(smallCache(v, {.songs = {{.flags = 0x80B}}}));
    ASSERT_TRUE(library);
    ASSERT_EQ(library->songs().size(), 1U);
    const Song& song = *library->songs()[0];

    // Up to version 9 the title comes out as the euro sign, which is byte 0x80 in Windows-1252.
    // From version 10 on it is the character U+0080.
    EXPECT_EQ(song.title(), v <= 9 ? L"\u20AC" : L"\x80");
    EXPECT_EQ(std::tuple(song.artist()->name(), song.album()->name(), song.genre()->name()),
              std::tuple(L"Ann", L"Zoo", L"Rock"));
    EXPECT_EQ(std::tuple(song.track, song.seconds, song.size, song.lastModified, song.analysis[0]),
              std::tuple(200, 241, 5000, 6000, -17));
    EXPECT_THAT(song.fingerprint()->keys, ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(song.has(SongFlag::vbr), v >= 18);
    EXPECT_EQ(song.serverValue, v >= 29 ? 55 : 0);
    EXPECT_EQ(song.dateAdded >= before, v < 7);
    EXPECT_EQ(song.artist()->serverId, v >= 13 ? 42 : 0);
    // Below version 7 the dates are filled in while loading, so the library already differs from
    // its file.
    EXPECT_EQ(library->isDirty(), v < 7);
    EXPECT_EQ(library->needsWork(), v < 29);
    EXPECT_EQ(library->filters().size(), v >= 12 ? 1U : 0U);
    if (v >= 14) {
      // The two flags change at different versions: 14 sets the second alone, 15 sets neither, and
      // from 16 on the first alone is set.
      EXPECT_THAT(library->folders(), ElementsAre(LibraryFolder{L"C:", v >= 16, v == 14}));
    }
  }
}

TEST(Cache, UpgradesOldSongRecords) {
  // The first byte is the number of fields, and each field starts with its id: 7, 60 and 201 here.
  // Taking a value for 60 would use up the bytes of the field behind it and lose the digest that
  // is checked below.
  const auto oldFields = [](CacheImage& image) {
    image.byte(3).byte(7).byte(1).int32(1).int32(1).text("la la").run(23, 2, 0);
    image.byte(60).byte(201).run(20, 1, 0);  // The id 60 has no value.
  };
  const auto library = loadImage(smallCache(
      28, {.songs = {{.file = "a.mp3", .bitrate = -128, .flags = 0xB, .fields = oldFields},
                     {.file = "b.M4A", .flags = 0x41B}}}));
  ASSERT_TRUE(library);
  const Song& kept = *library->songs()[0];
  // The old record marks a bitrate with a minus sign. Loading turns -128 with flags 0xB into 128
  // with 0x80B, so the sign lives on as the bit 0x800.
  EXPECT_EQ(std::tuple(kept.bitrate, kept.flagBits()), std::tuple(128, 0x80BU));
  EXPECT_TRUE(kept.hasField(SongField::fileDigest));
  // The second record differs in its file ending and in the bit 0x400, and it comes out with no
  // flags and without its fingerprint.
  EXPECT_EQ(library->songs()[1]->flagBits(), 0U);
  EXPECT_FALSE(library->songs()[1]->fingerprint());
}

TEST(Cache, MergesArtistsInEveryRoleAndDropsThoseWithoutSongs) {
  // Fills four more roles: the first three point to artist 1, "ANN ", and the fourth to artist 4,
  // "Maestro".
  const auto allRoles = [](CacheImage& image) {
    image.byte(4).byte(1).int32(1).byte(2).int32(1).byte(3).int32(1).byte(4).int32(4);
  };
  // Three of the names differ just in case, dots or a space at the end. "Idle" is used by neither
  // song.
  ImageContent content{
      .artists = {"Ann", "ANN ", "Idle", "a.n.n", "Maestro"},
      .songs = {{.artist = 0}, {.file = "b.mp3", .artist = 3, .fields = allRoles}}};
  const auto merged = loadImage(smallCache(32, content));
  // The three spellings end up as one artist under the first spelling. References to the indexes
  // 0, 1 and 3 must all be redirected to it, and "Idle" is gone.
  ASSERT_THAT(namesOf(merged->artists()), ElementsAre(L"Ann", L"Maestro"));
  EXPECT_EQ(merged->songs()[1]->getArtists(), merged->artists());
  EXPECT_EQ(inconsistencyOf(*merged), "");
  // The merge changed the content, so the file no longer matches what is in memory.
  EXPECT_TRUE(merged->isDirty());

  // With exact names the spellings stay apart, but an artist without songs is still dropped.
  content.exactArtistNames = true;
  EXPECT_THAT(namesOf(loadImage(smallCache(32, content))->artists()),
              ElementsAre(L"ANN ", L"Ann", L"a.n.n", L"Maestro"));
}

// An index of -1 stands for the default group; in version 4 the album index 9 leads there as well.
// The default groups are not in the file's lists, so making one while loading must not move the
// indexes that the second song uses.
TEST(Cache, DefaultRecordsDoNotShiftThePositionsOfLaterSongs) {
  for (const int version : {4, 32}) {
    const auto library = loadImage(
        smallCache(version, {.artists = {"Zed"},
                             .songs = {{.genre = -1, .artist = -1, .album = version == 4 ? 9 : -1},
                                       {.file = "b.mp3"}}}));
    const auto groupsOf = [&](int index) {
      const Song& song = *library->songs()[index];
      return std::tuple(song.artist()->name(), song.album()->name(), song.genre()->name());
    };
    EXPECT_EQ(groupsOf(0), std::tuple(L"Various Artists", L"Miscellaneous", L"Miscellaneous"));
    // Would name a wrong group if the defaults of the first song had been put in front of those
    // read from the file.
    EXPECT_EQ(groupsOf(1), std::tuple(L"Zed", L"Zoo", L"Rock"));
    EXPECT_EQ(inconsistencyOf(*library), "");
  }
}

// The file is in location order. Entering "a" first, "A" held only the song in w, before x; only
// "c" then gave it a first song in z. The artist's list keeps what each entry met, not the end.
TEST(Cache, ListsAlbumsAndSongsAsEnteringTheSongsInFileOrderWould) {
  Library library;
  // With albums kept by folder, "A" in w and "The A" in x stay two albums.
  library.setAlbumsByFolder(true);
  addSong(library, {.title = L"a", .album = L"A", .path = L"C:\\w\\a.mp3", .track = 2});
  addSong(library, {.title = L"b", .album = L"The A", .path = L"C:\\x\\b.mp3", .track = 1});
  Song& moved = addSong(library, {.title = L"c", .path = L"C:\\z\\c.mp3", .track = 1});
  addSong(
      library,
      {.title = L"d", .album = L"The A", .path = L"C:\\x\\d.mp3", .composer = L"Bo", .track = 1});
  // Moves the song after it was added, so the album from folder w now also holds a song from z.
  // Adding by path would not have put it there.
  library.setSongAlbum(moved, *library.songs()[0]->album());

  const auto loaded = loadImage(imageOf(library));
  ASSERT_TRUE(loaded);
  const Artist& artist = *loaded->findArtistByName(L"Artist");
  ASSERT_THAT(namesOf(artist.albums()), ElementsAre(L"A", L"The A"));
  // The song in z comes last in the file but has track 1, so it stands before "a" with track 2.
  EXPECT_THAT(titlesOf(artist.albums()[0]->songs()), ElementsAre(L"c", L"a"));
  EXPECT_THAT(titlesOf(artist.albums()[1]->songs()), ElementsAre(L"d", L"b"));
  // Bo is the composer of "d" alone, so his list holds just the album of that song.
  EXPECT_THAT(namesOf(loaded->findArtistByName(L"Bo")->albums()), ElementsAre(L"The A"));
  EXPECT_EQ(inconsistencyOf(*loaded), "");
}

// Cuts each image at every length from nothing to one byte short of the whole. No prefix may pass
// for a complete file.
TEST(Cache, TruncatedFileLoadsNothing) {
  const TempDir dir;
  for (const Bytes& whole : {fullCache(), smallCache(3), smallCache(20), smallCache(32)}) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
      const Bytes cut(whole.begin(), whole.begin() + length);
      ASSERT_FALSE(loadImage(cut)) << "version " << int{whole[0]} << ", length " << length;
      // The first byte of an image is its version. Only version 20 is also loaded through a real
      // file, which keeps the number of files written small.
      if (whole[0] != 20) continue;
      writeFile(dir.path(L"cut"), cut);
      ASSERT_FALSE(Library::load(dir.path(L"cut"))) << length;
    }
  }
}

// Puts four values in turn at each place of two images. A changed text or number may load as
// another valid library, so loading is allowed, but what loads has to be consistent and has to
// survive being saved and loaded again.
TEST(Cache, FileWithAnyByteDamagedLoadsSoundlyOrNotAtAll) {
  for (const Bytes& whole : {fullCache(), smallCache(21)}) {
    for (std::size_t place = 0; place < whole.size(); ++place) {
      for (const std::uint8_t damage : {0x00, 0x02, 0x7F, 0xFF}) {
        Bytes damaged = whole;
        damaged[place] = damage;
        const auto library = loadImage(damaged);
        // Refusing the damaged file is as good a result as loading it.
        if (!library) continue;
        ASSERT_EQ(inconsistencyOf(*library), "") << place;
        ASSERT_TRUE(loadImage(imageOf(*library))) << place;
      }
    }
  }
}

TEST(Cache, SaysWhyItRefusesAFile) {
  // Adds a single field with the given id, followed by a 9. For id 7 that byte is read as a
  // version, and it is refused.
  const auto withField = [](int id) {
    const auto field = [id](CacheImage& image) { image.byte(1).byte(id).byte(9); };
    return smallCache(32, {.songs = {{.fields = field}}});
  };
  // Each image starts with its version byte: 21 is hex for 33, one above the highest version that
  // these tests load. The images that go on with 20 zero bytes have them so that loading stops at
  // the record in question and not at the end of the data. In the image for version 1 a count of
  // 2,147,483,647 follows, far more than the file could hold.
  const std::pair<Bytes, const char*> cases[] = {
      {fromHex("21"), "Unsupported!"},
      {fromHex("20 00000001"), "Unsupported feeds"},
      {fromHex("15 01"), "Unsupported: thunks"},
      {concat(fromHex("0c 00000001 08"), Bytes(20)), "Unsupported version (UserPlaylist)"},
      {concat(fromHex("0c 00000001 07 01 04"), Bytes(20)), "Unsupported BySongs"},
      {concat(fromHex("0c 00000000 00000001 06"), Bytes(20)), "Unsupported version (SongFilter)"},
      {fromHex("18 01 c9 02"), "Unsupported version (ColumnLayout)"},
      {fromHex("01 7fffffff"), "file was probably corrupt"},
      {smallCache(32, {.songs = {{.genre = 1}}}), "file was probably corrupt"},
      {smallCache(32, {.songs = {{.artist = 1}}}), "file was probably corrupt"},
      {smallCache(32, {.songs = {{.album = 1}}}), "file was probably corrupt"},
      {withField(7), "unsupported version"},
      {withField(207), "suppressed edits not supported"},
      {withField(208), "Unsupported custom field"},
  };
  for (const auto& [bytes, reason] : cases) {
    // A new log in each round, so a reason logged by an earlier case cannot satisfy a later one.
    const CapturedLog log;
    EXPECT_FALSE(loadImage(bytes)) << reason;
    EXPECT_THAT(log.text(), HasSubstr(reason));
  }
}

TEST(Cache, OverlongTextsAreCutSoThatSavingGoesOn) {
  // The euro sign takes 3 bytes in UTF-8, so each of these texts needs 90,000 bytes, more than a
  // 16-bit length can express.
  const std::wstring huge(30'000, L'\u20AC');
  const SongSpec spec{huge, huge, huge, huge, L"C:\\a.mp3", huge + L'!'};
  Library library;
  Song& song = addSong(library, spec);
  song.setProperty(SongField::properties, huge, huge);
  const SongSpecTags sameTags(spec);
  // The same tags read a second time must not count as a change, although their texts are longer
  // than what is kept.
  EXPECT_FALSE(library.readSongTags({}, song, &sameTags));
  song.setField(SongField::publisher, huge);

  const auto loaded = loadImage(imageOf(library));
  ASSERT_TRUE(loaded);
  // 65535 / 3 = 21845 whole characters remain, so the cut does not split a character.
  EXPECT_EQ(loaded->songs()[0]->title(), huge.substr(0, 65535 / 3));
}

}  // namespace
}  // namespace velmora
