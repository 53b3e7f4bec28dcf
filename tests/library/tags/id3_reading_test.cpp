/*
 * Builds small tagged files from byte strings and checks what the reader makes of them. Until the
 * last two tests the bytes go through tagsOf, which writes them into the test's folder and opens
 * that file, so a later call replaces an earlier file of the same name. The last two hand a
 * MemorySource to the dump functions and to the save planner. The expected values settle which
 * frame wins, what odd input falls back to, and that planned changes stay inside the file.
 */
#include "library/tags/id3/save_plan.h"
#include "library/tags/id3/tag_dump.h"
#include "song_fixture.h"
#include "support/captured_log.h"
#include "support/memory_source.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using ID3Reading = SongFixture;

// The body is encoding 0, MIME type, zero, type byte, description, zero, picture. Without the s
// suffix the zero behind the description would be lost and the picture would read as part of it.
std::string pictureFrame(const std::string& mimeType, char type, const std::string& bytes) {
  return id3Frame("APIC", '\0' + mimeType + '\0' + type + "cover\0"s + bytes);
}

TEST_F(ID3Reading, Version2FillsTheSameFields) {
  const ID3Reader tags = tagsOf(id3Tag(
      id3TextFrame("TT2", "Title") + id3TextFrame("TP1", "Artist") + id3TextFrame("TRK", "3/12") +
          id3TextFrame("TYE", "1999") + id3Frame("COM", "\0engabout\0Comment"s) +
          id3Frame("PIC", "\0JPG\3\0\xFF\xD8\0\1"s) + id3Frame("TXX", "\0Lumatrelle Data\0QUJD"s),
      2, 20));
  EXPECT_EQ(tags.getTitle(), L"Title");
  EXPECT_EQ(tags.getArtist(), L"Artist");
  EXPECT_EQ(tags.getTrackNumber(), 3);
  EXPECT_EQ(tags.getYear(), 1999);
  EXPECT_EQ(tags.getComment(), L"Comment");
  EXPECT_EQ(tags.getImage()->mimeType, "image/JPG");
  EXPECT_EQ(tags.getImage()->bytes, fromHex("ffd80001"));
  EXPECT_EQ(tags.getAnalysisData().bytes, "Lumatrelle Data\0QUJD"s);
}

TEST_F(ID3Reading, TheTitleIsFoundInEveryFormOfTag) {
  const std::string title = id3TextFrame("TIT2", "Yes");
  // Writes the size as a plain number, as version 2.3 does, for use in 2.4 tags, where sizes are
  // syncsafe with seven bits a byte. 200 is 0xC8, whose high bit no syncsafe size has. 256 is 00
  // 00 01 00, which also passes as syncsafe 128 and would end the frame among the x's.
  const auto plainSized = [](std::size_t size) {
    return id3Frame("PRIV", std::string(size, 'x'), 3);
  };
  // An extended header's size leaves out its own four bytes in 2.3 and counts them in 2.4, so a
  // size of 6 stands for ten bytes in the one and six in the other. In the footer case the tag's
  // title is passed over for the trailer's.
  const std::pair<const char*, std::string> cases[] = {
      {"first that is not empty",
       id3Tag(id3TextFrame("TIT2", "") + title + id3TextFrame("TIT2", "No"))},
      {"after unknown and empty frames",
       id3Tag(id3Frame("ZZZZ", "?") + id3Frame("TALB", "") + title)},
      {"before a frame that overruns", id3Tag(title + "TALB\xFF\xFF\xFF\xFF\0\0abc"s)},
      {"terminated", id3Tag(id3TextFrame("TIT2", "Yes\0No"s))},
      {"unknown encoding", id3Tag(id3Frame("TIT2", "\x09Yes"))},
      {"big-endian mark", id3Tag(id3Frame("TIT2", "\1\xFE\xFF\0Y\0e\0s\0"s))},
      {"extended header 2.3", id3Tag("\0\0\0\6\0\0\0\0\0\0"s + title, 3, 0, 0x40)},
      {"extended header 2.4", id3Tag("\0\0\0\6\1\0"s + title, 4, 0, 0x40)},
      {"plain size with a high bit", id3Tag(plainSized(200) + title, 4)},
      {"plain size that looks syncsafe", id3Tag(plainSized(256) + title, 4)},
      {"unsynchronised", id3Tag(title, 3, 0, 0x80)},
      {"trailer behind a footer",
       id3Tag(id3TextFrame("TIT2", "No"), 4, 0, 0x10) + id3v1Trailer("Yes")},
      {"tag before trailer", id3Tag(title) + id3v1Trailer("No")}};
  for (const auto& [what, bytes] : cases) EXPECT_EQ(tagsOf(bytes).getTitle(), L"Yes") << what;
}

TEST_F(ID3Reading, GenreReferencesAreResolved) {
  // A number without a genre, such as 148, gives way to the text behind it. 4294967313 is 2^32 +
  // 17: cut to 32 bits it would become 17 and give Rock.
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"(17)", L"Rock"},      {"(17)Hard", L"Rock"},   {" (13) ", L"Pop"},
      {"(147)", L"SynthPop"}, {"(RX)Remix", L"Remix"}, {"(148)Word", L"Word"},
      {"13", L"13"},          {"(13", L"(13"},         {"(4294967313)Big", L"Big"}};
  for (const auto& [text, genre] : cases) {
    EXPECT_EQ(tagsOf(id3Tag(id3TextFrame("TCON", text))).getGenre(), genre) << text;
  }
}

TEST_F(ID3Reading, CommentsComeInSeveralShapes) {
  // The last description is U+0041 U+0100, stored as 41 00 00 01, so two zeros meet inside it. Its
  // end must be searched in steps of two bytes. The literal is split because \xFE would take the A
  // as a further hex digit.
  const std::pair<std::string, const wchar_t*> cases[] = {
      {"\0\0No language"s, L"No language"},
      {"\0engOnly a description\0"s, L"Only a description"},
      {"\0engUnterminated"s, L""},
      {"\1eng\xFF\xFE"
       "A\0\0\1\0\0\xFF\xFEH\0i\0"s,
       L"Hi"}};
  for (const auto& [body, comment] : cases) {
    EXPECT_EQ(tagsOf(id3Tag(id3Frame("COMM", body), 3, 10)).getComment(), comment);
  }
}

TEST_F(ID3Reading, UserTextsCarryOurDataAndReplayGain) {
  const ID3Reader tags = tagsOf(id3Tag(id3Frame("TXXX", "\3Lumatrelle Data\0ignored"s) +
                                       id3Frame("TXXX", "\0Lumatrelle Fingerprint\0old"s) +
                                       id3Frame("TXXX", "\0Lumatrelle Fingerprint\0new"s) +
                                       id3Frame("TXXX", "\0replaygain_track_gain\0+1.5 dB"s) +
                                       id3Frame("TXXX", "\0replaygain_album_gain\0-725e-2"s) +
                                       id3Frame("TXXX",
                                                "\0REPLAYGAIN_TRACK_PEAK\0"
                                                "0.9"s) +
                                       id3Frame("POPM", "me@home\0\xC4\0\0\1\2"s)));
  // The description matches, but the frame is in encoding 3 and is not taken as our data.
  EXPECT_FALSE(tags.hasAnalysisData());
  EXPECT_EQ(tags.getFingerprintData().bytes, "Lumatrelle Fingerprint\0new"s);
  EXPECT_EQ(tags.getTrackGain(), 1.5);
  EXPECT_EQ(tags.getAlbumGain(), -7.25);
  EXPECT_EQ(tags.getTrackPeak(), 0);
  // The rating 0xC4 is 196, and the big-endian counter 00 00 01 02 is 256 + 2.
  EXPECT_EQ(tags.getPopularimeter(), (Popularimeter{"me@home", 196, 258}));
}

TEST_F(ID3Reading, ThePictureOfTheLowestTypeWins) {
  // The link and the empty picture have the lowest type, 0, but do not count. Of the two pictures
  // of type 3 the first stays.
  const ID3Reader tags =
      tagsOf(id3Tag(pictureFrame("image/png", 4, "back") + pictureFrame("jpeg", 3, "front") +
                    pictureFrame("image/png", 3, "second") + pictureFrame("-->", 0, "link") +
                    pictureFrame("image/png", 0, "")));
  EXPECT_EQ(tags.getImage()->mimeType, "image/jpeg");
  EXPECT_EQ(tags.getImage()->bytes, bytesOf("front"));
}

TEST_F(ID3Reading, TextWithoutAByteOrderMarkIsEmptyAndLogged) {
  const CapturedLog log;
  EXPECT_EQ(tagsOf(id3Tag(id3Frame("TIT2", "\1N\0o\0"s))).getTitle(), L"");
  EXPECT_THAT(log.text(), HasSubstr("song.mp3\nError decoding ID3 tag (Missing BOM)\n"));
}

TEST_F(ID3Reading, ABareTagBehindWaveDataIsFoundAtAnyDistance) {
  const std::string wave =
      riffWave(waveFormatChunk(1, 8000) + riffChunk("data", id3Tag(id3TextFrame("TIT2", "No!"))));
  // Counted from the end of the wave, the letters ID3 end just before offset 4096 at gap 4093, lie
  // across it at 4094 and 4095, and begin on it at 4096. A search in separate blocks of that size
  // would miss the middle two. The tag inside the samples must not be found.
  for (const std::size_t gap : {0, 4093, 4094, 4095, 4096}) {
    const std::string file = wave + std::string(gap, '\1') + id3Tag(id3TextFrame("TIT2", "Yes"));
    EXPECT_EQ(tagsOf(file, L"a.wav").getTitle(), L"Yes") << gap;
  }
}

TEST_F(ID3Reading, TheDumpListsWhatTheFileHolds) {
  const std::string bytes = id3Tag(id3TextFrame("TIT2", "Song") + id3Frame("TBPM", "120") +
                                   id3Frame("TXXX", "\0Lumatrelle Data\0QUJD"s)) +
                            mpegFrames(50) + id3v1Trailer("Old");
  MemorySource file(bytes);
  // The frames take 15 + 13 + 31 = 59 bytes; the ten bytes of the tag's own header are not
  // counted. The bitrate is below 128000 because the 50 frames have 417 bytes each, without the
  // fraction.
  EXPECT_EQ(dumpTags(file, L"a.mp3"),
            "\nID3v2.3 Tags\nHeader size: 59 bytes\nTBPM [size=3]\t120\nTitle:\tSong\n"
            "Lumatrelle Data:\tQUJD\n"
            "\nBitrate:     127706 bps CBR\nSample rate: 44100 samples/sec\nDuration:    1306 ms\n"
            "\nID3v1.1 Tags\nTitle:   Old\nArtist:  Old Artist\nYear:    1987\nTrack:   7\n"
            "Genre:   Rock\n");
  // The position counts from the first frame: 15 bytes of TIT2 and 13 of TBPM lie before ours.
  EXPECT_EQ(dumpFrameNotes(file, L"a.mp3", 2),
            "2. a.mp3\n    Lumatrelle Analysis data is stored @28\n");
}

// Under the sanitizers this finds any read outside the tag; in every build, a plan that leaves the
// file.
TEST_F(ID3Reading, NoDamagedByteLeadsOutsideTheFile) {
  const std::string frames = id3Frame("TIT2", "\1\xFF\xFEH\0"s) +
                             id3Frame("COMM", "\2eng\0d\0\0\0t"s) +
                             pictureFrame("png", 3, "bytes") + id3Frame("POPM", "e\0\1"s) +
                             id3Frame("TXXX",
                                      "\0replaygain_track_gain\0"
                                      "1"s);
  const std::string wave = riffWave(waveFormatChunk(1, 8000) + riffChunk("data", "odd") +
                                    riffChunk("id3 ", id3Tag(id3Frame("PIC", "\0PNG\0\0x"s), 2)));
  PerFrameKind<bool> changed;
  changed[ID3FrameKind::title] = true;
  for (const auto& [sound, name] :
       {std::pair(id3Tag("\0\0\0\6\1\0"s + frames, 4, 0, 0x40), L"a.mp3"),
        {id3Tag(frames), L"a.mp3"},
        {wave, L"a.wav"}}) {
    for (std::size_t position = 0; position < sound.size(); ++position) {
      for (const int value : {0, 1, 2, 3, 4, 0x7F, 0xFF}) {
        std::string bytes = sound;
        bytes[position] = static_cast<char>(value);
        MemorySource file(bytes);
        const TaggedFile tagged = TaggedFile::read(file, name);
        std::uint64_t end = 0;
        // A refused plan becomes an empty list and passes. Splices must come in rising order
        // without overlap, and the old bytes each one replaces must end within the file. value_or
        // returns the vector by value, so the loop keeps it alive.
        for (const Splice& splice :
             planTagSave(file, tagged, tagged.values, changed).value_or(std::vector<Splice>())) {
          ASSERT_GE(splice.offset, end) << position;
          end = splice.offset + splice.length;
          ASSERT_LE(end, bytes.size()) << position;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
