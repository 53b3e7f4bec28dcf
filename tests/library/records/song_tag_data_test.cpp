/*
 * Follows analysis results and fingerprints on their way into the text tags of a song file and
 * back. The make functions build a description followed by Base64 text, and StoredTags hands such
 * strings to the load functions as a file's tags would. Loading updates the song's values and its
 * flags together, and the last test shows that the analysis has to be there before a fingerprint
 * is taken.
 */
#include <gtest/gtest.h>

#include "core/text/base64.h"
#include "support/library_builder.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// Stands in for the tags of a file. The separator tells the loader whether a NUL stands between
// description and data, so it must agree with the argument given to the make function.
struct StoredTags : TagSource {
  StoredData getAnalysisData() const override { return {analysis, separator}; }
  StoredData getFingerprintData() const override { return {fingerprint, separator}; }

  std::string analysis;
  std::string fingerprint;
  bool separator = true;
};

// 35 values whose bytes are all `byte`.
Bytes values(std::uint8_t byte) { return Bytes(70, byte); }

TEST(SongTagData, CarriesTheMeanOfAlbumOrArtistWhenThereIsOne) {
  Library library;
  EXPECT_EQ(addSong(library).makeAnalysisTagData(true), "");

  Song& song = addSong(library, {.title = L"Song", .analysis = level(0x0202)});
  song.serverValue = 0x01020304;
  // A lone analysed song yields the short form: 01, a byte for the processed state, the server
  // value and 70 bytes of values. With a mean, the first byte is 02 and 70 more bytes follow.
  EXPECT_EQ(song.makeAnalysisTagData(true),
            "Lumatrelle Data\0"s + base64Encode(concat(fromHex("01 00 01020304"), values(2))));

  // The mean of the artist's six is -1.83, and is cut toward zero.
  for (const auto* album : {L"1", L"2", L"3", L"4", L"5"}) {
    // Each of these songs goes to an album of its own, so only the artist gathers six: (514 - 5 *
    // 105) / 6 = -11 / 6. Cut toward zero that is -1, whose bytes are all FF.
    addSong(library, {.album = album, .analysis = level(-105)});
  }
  song.setFlag(SongFlag::processed);
  EXPECT_EQ(
      song.makeAnalysisTagData(false),
      "Lumatrelle Data" + base64Encode(concat(fromHex("02 01 01020304"), values(2), values(0xFF))));
}

TEST(SongTagData, LoadsTheThreeKnownFormsAndNoOther) {
  // The header is a form number, the processed byte and a four-byte server value. The oldest
  // accepted form has no header, so its server value is 0.
  const Bytes header = fromHex("01 01 00000009");
  const std::tuple<const char*, Bytes, bool, int> cases[] = {
      {"Lumatrelle Data", values(2), true, 0},
      {"Lumatrelle Data", concat(header, values(2)), true, 9},
      {"Lumatrelle Data", concat(fromHex("02 00 00000009"), values(2), values(7)), true, 9},
      {"Lumatrelle Data", concat(fromHex("03 00 00000009"), values(2)), false, 0},
      {"Lumatrelle Data", concat(header, Bytes(69)), false, 0},
      {"Lumatrelle Data", {}, false, 0},
      {"Lumatrelle Date", values(2), false, 0},
  };
  for (const auto& [description, blob, accepted, serverValue] : cases) {
    StoredTags tags;
    // The stored text ends in a NUL as well, which the loader has to tolerate.
    tags.analysis = description + "\0"s + base64Encode(blob) + '\0';
    Song song;
    song.setFlag(SongFlag::hasAnalysisTag | SongFlag::needsLookup);
    EXPECT_EQ(song.loadAnalysisFromTag(tags), accepted) << blob.size();
    // Both outcomes change the flags. Two bits were set before; a refusal leaves one, while
    // acceptance leaves two and clears 0x40.
    EXPECT_EQ(song.flagBits(), accepted ? 0x402U : 0x40U);
    EXPECT_EQ(song.analysis, level(accepted ? 0x0202 : 0));
    EXPECT_EQ(song.serverValue, serverValue);
  }
}

TEST(SongTagData, AFilesResultsSpareTheWorkButReplaceNoOwnOnes) {
  Library library;
  Song& source = addSong(library, {.analysis = level(5), .fingerprint = makeFingerprint(1)});
  StoredTags tags;
  tags.separator = false;
  tags.analysis = source.makeAnalysisTagData(false);
  tags.fingerprint = source.makeFingerprintTagData(false);

  Song& song = addSong(library, {.title = L"Copy"});
  song.setFileDigest(Sha1Digest{});
  // A fingerprint is refused while the song has no analysis. readSongTags succeeds with the same
  // tags because it takes the analysis first.
  EXPECT_FALSE(song.loadFingerprintFromTag(tags)) << "not analysed";
  EXPECT_TRUE(library.readSongTags({}, song, &tags));
  EXPECT_EQ(std::tuple(song.analysis, *song.fingerprint()),
            std::tuple(level(5), makeFingerprint(1)));
  EXPECT_EQ(song.getState(), SongState::processed);
  // With both results loaded there is nothing left to look up, and the stored file digest is
  // dropped.
  EXPECT_FALSE(song.has(SongFlag::needsLookup) || song.hasField(SongField::fileDigest));

  source.analysis = level(6);
  // A song that has its own analysis keeps it, even though the tag is valid and differs.
  EXPECT_FALSE(source.loadAnalysisFromTag(tags));
  EXPECT_EQ(source.analysis, level(6));
}

}  // namespace
}  // namespace velmora
