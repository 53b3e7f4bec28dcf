/*
 * Pins the bytes of a saved BySongs mix, version by version, and checks how album and artist
 * sources list and describe their songs. A record is written against a library, read back from
 * bytes alone, and then tied to a library again by resolve. The group sources are run through a
 * sink that can turn songs away, and their descriptions report what the last run left out. The
 * string lookup and artistRole are global, so the tests that set them also put them back.
 */
#include <gmock/gmock.h>

#include "core/error.h"
#include "core/istring.h"
#include "core/streams/memory_streams.h"
#include "mix/mix_fixtures.h"
#include "mix/sources/by_albums.h"
#include "mix/sources/by_artists.h"
#include "mix/sources/by_songs.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using testing::ElementsAre;

BySongs readRecord(const Bytes& bytes) {
  MemoryDataInput in(bytes);
  return *BySongs::readNew(in);
}

TEST(BySongsRecord, NamesSongsByPositionAndOmitsEmptyLists) {
  Library library;
  const Songs line = addLine(library, 3);
  BySongs mix(Songs{line[2]}, Songs{line[2], line[0]}, L"n", 100);
  mix.addMoreLike(*line[1]);
  mix.addExcluded(*line[1]);

  MemoryDataOutput out;
  mix.write(out, library);
  const Bytes record = out.takeBytes();
  // After version 03 come an empty list, the name as length 1 and 6e, an empty string, two songs
  // at positions 2 and 0, and the weight 0x64 = 100. The byte 09 has two bits set, and two lists
  // follow it.
  EXPECT_EQ(record, fromHex("03 00000000 00016e 0000 00000002 00000002 00000000 00000064"
                            "09 00000001 00000002 00000001 00000001"));

  BySongs read = readRecord(record);
  EXPECT_EQ(read.name(), L"n");
  EXPECT_EQ(read.styleWeight(), 100);
  EXPECT_THROW(read.resolve(library), Error);
  // Each proper prefix has to throw, from no bytes up to 42 of the 43, so no trailing field may
  // become optional.
  for (std::size_t size = 0; size < record.size(); ++size) {
    EXPECT_THROW(readRecord(Bytes(record.begin(), record.begin() + size)), Error) << size;
  }
}

TEST(BySongsRecord, ReadsOlderVersionsAndRefusesWhatItCannotBelieve) {
  // Version 1 has one string before the songs, version 2 adds a second, and version 3 puts a list
  // of genre names ahead of both.
  BySongs first = readRecord(fromHex("01 000174 00000001 ffffffff 00000005 00"));
  EXPECT_EQ(first.getDescription(), L"t");
  EXPECT_NO_THROW(first.resolve(Library())) << "a negative position is dropped";

  BySongs second = readRecord(fromHex("02 00016e 0000 00000000 00000005 00"));
  second.renameName(L"n", L"m");
  EXPECT_FALSE(second.forgetName(L"n"));
  EXPECT_TRUE(second.forgetName(L"m"));

  BySongs third = readRecord(fromHex("03 00000001 000167 0000 0000 00000000 00000005 00"));
  EXPECT_TRUE(third.genreRemoved(Genre(0, L"g")));
  EXPECT_FALSE(third.genreRemoved(Genre(0, L"g")));

  // A version above 3, then counts that the remaining bytes cannot back up; 80000000 is negative
  // as a signed 32-bit count.
  for (const char* damaged : {"04 0000", "03 7fffffff", "01 0000 7fffffff", "01 0000 80000000"}) {
    EXPECT_THROW(readRecord(fromHex(damaged)), Error) << damaged;
  }
}

struct EvenSink : MixSongSink, SongSelector {
  bool acceptSong(const Song& song) const override { return song.analysis[0] % 2 == 0; }
  bool matchesSong(const Song& song) const override { return acceptSong(song); }
  const SongSelector* getSelector() const override { return this; }
};

TEST(GroupSources, DescribeThemselvesAndWhatWasLeftOut) {
  // The stub makes a description show its string ids and arguments, independent of any language.
  setFrontEndStringLookup([](std::int32_t id) { return L"[" + std::to_wstring(id) + L" %s]"; });
  Library library;
  const SongSpec spec{.artist = L"Ann", .album = L"One"};
  const Songs songs = {addSongAt(library, 0, spec), addSongAt(library, 1, spec),
                       addSongAt(library, 2)};

  ByAlbums albums({songs[0]->album(), songs[2]->album()});
  EXPECT_THAT(positionsOf(albums.getSongs(EvenSink())), ElementsAre(0, 2));
  EXPECT_EQ(albums.getDescription(), L"[40133 ][40490 2/3]");
  albums.albumRemoved(*songs[2]->album());
  // A sink that turns nothing away clears the 2/3 note of the earlier run.
  albums.getSongs(MixSongSink());
  EXPECT_EQ(albums.clone()->getDescription(), L"[40132 One]");

  ByArtists artists({}, {songs[0]->artist()});
  EXPECT_THAT(positionsOf(artists.getSongs(EvenSink())), ElementsAre(0));
  EXPECT_EQ(artists.getDescription(), L"[40134 Ann][40490 1/2]");
  setFrontEndStringLookup(nullptr);
}

TEST(GroupSources, ASongThatTwoArtistsShareIsListedOnce) {
  Library library;
  Song* own = addSongAt(library, 2, {.artist = L"Ann"});
  Song* shared = addSongAt(library, 1, {.artist = L"Bob", .composer = L"Ann"});
  ByArtists source({}, {own->artist(), shared->artist()});

  artistRole = ArtistRole::any;
  EXPECT_THAT(source.getSongs(MixSongSink()), ElementsAre(shared, own));
  EXPECT_THAT(source.getAlbums(MixSongSink(), library), ElementsAre(shared->album(), own->album()));
  artistRole = ArtistRole::main;
}

}  // namespace
}  // namespace velmora
