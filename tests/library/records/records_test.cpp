/*
 * Pins down the stored bytes of custom fields and profiles, the text form of recording ids, the
 * values an album derives from its songs, and the query built for a song. The record tests compare
 * exact bytes, so a change of field order, width or byte order shows up here. The album test adds
 * and alters songs step by step, and each expectation depends on the state left by the lines
 * before it.
 */
#include <gmock/gmock.h>

#include "core/streams/memory_streams.h"
#include "library/records/song_links.h"
#include "support/library_builder.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

TEST(CustomFields, KeepTheirPlaceUntilTheyAreEmptied) {
  constexpr FieldKey<std::int32_t> kFirst{9};
  constexpr FieldKey<std::wstring> kSecond{100};
  constexpr FieldKey<std::int32_t> kThird{1};
  Album holder;
  const auto stored = [&] {
    MemoryDataOutput out;
    holder.writeFields(out);
    return out.takeBytes();
  };
  // Fields are written in the order they were first set, not by key. Overwriting kFirst keeps it
  // in front, and setting kThird to 0 removes it, which leaves three fields counting the
  // properties.
  holder.setField(kFirst, 1);
  holder.setField(kSecond, L"x");
  holder.setField(kThird, 3);
  holder.setField(kFirst, -1);
  holder.setField(kThird, 0);
  // Properties are set as b, a but stored sorted by name. They share one field, c8, which
  // disappears once both are emptied.
  holder.setProperty(AlbumField::properties, L"b", L"2");
  holder.setProperty(AlbumField::properties, L"a", L"1");
  EXPECT_EQ(stored(),
            fromHex("03 09 ffffffff 64 000178 c8 01 00000002 000161 000131 000162 000132"));

  holder.setField(kSecond, L"");
  holder.removeField(kFirst);
  for (const auto* key : {L"a", L"b"}) holder.setProperty(AlbumField::properties, key, L"");
  EXPECT_FALSE(holder.hasProperties(AlbumField::properties));
  EXPECT_EQ(stored(), fromHex("00"));
}

TEST(Profile, RecordOfAnotherVersionFailsTheStream) {
  const Profile profile{{1.0, -2.0}, 7};
  MemoryDataOutput out;
  profile.write(out);
  Bytes bytes = out.takeBytes();
  // A profile holds 35 doubles, so 33 zeros follow the two given. The number 7 is stored before
  // them, and everything is big-endian.
  EXPECT_EQ(bytes, concat(fromHex("01 00000007 3ff0000000000000 c000000000000000"), Bytes(33 * 8)));
  // The squared distance to an empty profile is 1 * 1 + 2 * 2 = 5; the 7 takes no part.
  EXPECT_EQ(profileDistanceSquared(profile, {}), 5);

  bytes[0] = 2;
  MemoryDataInput in(bytes);
  // The values are still read under a foreign version. Callers learn of the failure from the
  // stream's error text, not from the returned profile.
  EXPECT_EQ(Profile::read(in), profile);
  EXPECT_EQ(in.errorText(), "Unsupported version (Profile)");
}

TEST(RecordingId, ParsesWithOrWithoutDashes) {
  const RecordingId id = {0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  EXPECT_EQ(parseRecordingId(formatRecordingId(id)), id);
  EXPECT_EQ(parseRecordingId("FF0102030405060708090a0b0c0d0e0f"), id);
  EXPECT_FALSE(parseRecordingId("FF0102030405060708090a0b0c0d0e0g"));
  // This has the right length of 36, but its first dash stands one place late. Dashes are accepted
  // only in the 8-4-4-4-12 layout.
  EXPECT_FALSE(parseRecordingId("ff0102030-405-0607-0809-0a0b0c0d0e0f"));
}

TEST(Album, SummarisesItsSongs) {
  Library library;
  Song& one = addSong(library, {.title = L"1", .track = 9, .flags = SongFlag::hasRecordingId});
  const Album& album = *one.album();
  EXPECT_EQ(album.getCommonArtist(), one.artist());

  Song& two = addSong(library, {.title = L"2", .artist = L"Guest", .composer = L"Guest"});
  EXPECT_EQ(std::tuple(album.countArtists(), album.getHighestTrack(), album.hasMixedGenres()),
            std::tuple(2, 9, false));
  EXPECT_FALSE(album.getCommonArtist());
  // Guest is both artist and composer of this song, yet is listed once.
  EXPECT_THAT(two.getArtists(), testing::ElementsAre(two.artist()));
  EXPECT_TRUE(album.hasArtistInRole(two.artist(), ArtistRole::composer));
  EXPECT_FALSE(album.hasArtistInRole(one.artist(), ArtistRole::composer));
  // The text stays empty as long as one song of the album has no recording id.
  EXPECT_EQ(album.getRecordingIdText(), "");

  one.recordingId[0] = 0x3C;
  two.recordingId[0] = 0x0F;
  two.setFlag(SongFlag::hasRecordingId | SongFlag::unanalyzable);
  // The album's id combines those of its songs by exclusive or: 3C ^ 0F = 33.
  EXPECT_EQ(album.getRecordingIdText(), "33000000-0000-0000-0000-000000000000");
  // The second song counts as done because it is unanalyzable, so only the first still holds the
  // album back.
  EXPECT_FALSE(album.isComplete());
  one.setFlag(SongFlag::processed);
  EXPECT_TRUE(album.isComplete());
}

TEST(Song, WebQueryEscapesItsNames) {
  Library library;
  // Spaces become plus signs, and the escapes use lower-case hex digits, as in %3d.
  EXPECT_EQ(makeSongQuery(addSong(library, {L"A & B", L"C=D", L"E"}), {1, 2, 3}),
            "?title=A+%26+B&album=E&artist=C%3dD&v=1&rwh=1&rt=2&store=3&lang=en&os=win");
}

}  // namespace
}  // namespace velmora
