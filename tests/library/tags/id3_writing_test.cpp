/*
 * Puts files together from known pieces, changes them through the reader's setters, saves, and
 * compares the result with what the same pieces should give. The fixture's constants are such
 * pieces, and retitled runs the plain path of reading, setting a title and saving. The audio has
 * to come back unchanged, while padding takes up a difference in length where it suffices. Files
 * that a save could damage are refused and keep their bytes.
 */
#include "platform/file_system.h"
#include "song_fixture.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

class ID3Writing : public SongFixture {
 protected:
  // The file after its title was set.
  std::string retitled(const std::string& bytes, std::wstring_view title,
                       std::wstring_view name = L"song.mp3") {
    ID3Reader tags = tagsOf(bytes, name);
    tags.setTitle(title);
    EXPECT_EQ(tags.save(false), SaveStatus::saved);
    EXPECT_FALSE(pathExists(tags.getPath() + L".tmp"));
    return readTextFile(tags.getPath());
  }

  const std::string audio_ = mpegFrames(3);
  const std::string oldTitle_ = id3TextFrame("TIT2", "Old");
  const std::string newTitle_ = id3TextFrame("TIT2", "Newer");
  // The flags and the zero inside the body show whether a frame we have no field for is copied
  // byte for byte.
  const std::string foreign_ = id3Frame("PRIV", "other\0data"s, 3, 0x4000);
  const std::string waveHead_ = waveFormatChunk(1, 8000, 8) + riffChunk("fact", "1234");
};

TEST_F(ID3Writing, OnlyTheChangedFrameChanges) {
  const std::string longFrame(256, 'x');
  // "Newer" is two bytes longer than "Old", so padding of 100 shrinks to 98, while padding of 1 is
  // too short and the tag is rebuilt without any. Removing the title frees 10 + 1 + 3 = 14 bytes.
  // Dropping the extended header frees ten, of which the title takes two, leaving 8, and flag 0x40
  // goes while 0x20 stays. Text beyond ASCII is written as UTF-16 in 2.3 and as UTF-8 in 2.4.
  const struct {
    const char* what;
    std::string before;
    std::wstring_view title;
    std::string after;
  } cases[] = {
      {"fits", id3Tag(oldTitle_ + foreign_, 3, 100), L"Newer", id3Tag(newTitle_ + foreign_, 3, 98)},
      {"grows", id3Tag(oldTitle_ + foreign_, 3, 1), L"Newer", id3Tag(newTitle_ + foreign_)},
      {"added", id3Tag(foreign_), L"Newer", id3Tag(foreign_ + newTitle_)},
      {"removed", id3Tag(oldTitle_ + foreign_), L"", id3Tag(foreign_, 3, 14)},
      {"UTF-16", id3Tag(oldTitle_), L"\u00E9", id3Tag(id3Frame("TIT2", "\1\xFF\xFE\xE9\0"s))},
      {"UTF-8", id3Tag(oldTitle_, 4), L"\u00E9!", id3Tag(id3Frame("TIT2", "\3\xC3\xA9!"), 4)},
      {"version 2", id3Tag(id3TextFrame("TT2", "Old"), 2), L"Newer",
       id3Tag(id3TextFrame("TT2", "Newer"), 2)},
      {"extended header", id3Tag("\0\0\0\6\0\0\0\0\0\0"s + oldTitle_, 3, 0, 0x60), L"Newer",
       id3Tag(newTitle_, 3, 8, 0x20)},
      {"plain size mended", id3Tag(id3Frame("PRIV", longFrame, 3) + oldTitle_, 4), L"New",
       id3Tag(id3Frame("PRIV", longFrame, 4) + id3Frame("TIT2", "\3New"), 4)},
      {"illegal encoding mended", id3Tag(id3Frame("TALB", "\3Album")), L"Newer",
       id3Tag(id3TextFrame("TALB", "Album") + newTitle_)}};
  for (const auto& c : cases)
    EXPECT_EQ(retitled(c.before + audio_, c.title), c.after + audio_) << c.what;
}

TEST_F(ID3Writing, FramesThatWeReadOnlyInPartAreNotReencoded) {
  // Encoding 3 is illegal in 2.3 and would normally be mended, but mending writes back the value
  // that was read. "(17)Hard" reads as Rock, so the word would be lost, and so would a second
  // artist. Encrypted (0x0040) and read-only (0x2000) frames stay as they are too.
  for (const std::string& frame :
       {id3Frame("TPE1", "\3One\0Two"s), id3Frame("TPE1", "\1N\0o\0"s),
        id3Frame("TCON", "\3(17)Hard"), id3Frame("TPOS", "\3\xE4\xB8\x8A"),
        id3Frame("TPE1", "\3secret", 3, 0x0040), id3Frame("TPE1", "\3Locked", 3, 0x2000)}) {
    EXPECT_EQ(retitled(id3Tag(frame), L"Newer"), id3Tag(frame + newTitle_));
  }
}

TEST_F(ID3Writing, AReadOnlyFrameRefusesItsSetter) {
  // The read-only flag is 0x2000 in version 2.3 but 0x1000 in 2.4, so the setter has to judge it
  // by the tag's version.
  EXPECT_FALSE(tagsOf(id3Tag(id3Frame("TIT2", "\0Old"s, 3, 0x2000))).setTitle(L"New"));
  EXPECT_FALSE(tagsOf(id3Tag(id3Frame("TIT2", "\0Old"s, 4, 0x1000), 4)).setTitle(L"New"));
}

TEST_F(ID3Writing, AFileWithoutATagGetsOneThatCanBeSavedAgain) {
  ID3Reader tags = tagsOf(audio_);
  tags.setTitle(L"Newer");
  ASSERT_EQ(tags.save(false), SaveStatus::saved);
  tags.setComment(L"Hi");
  ASSERT_EQ(tags.save(false), SaveStatus::saved);
  const std::string frames = newTitle_ + id3Frame("COMM", "\0eng\0Hi"s) +
                             id3Frame("USLT", "\0eng\0"s) + id3TextFrame("TLEN", "0");
  // A new tag has 2048 bytes for frames and padding together. The frames come to 16 + 17 + 15 + 12
  // = 60 bytes, so the second save finds ample room and the size stays the same.
  EXPECT_EQ(readTextFile(tags.getPath()), id3Tag(frames, 3, 2048 - frames.size()) + audio_);
}

TEST_F(ID3Writing, TheTrailerFollowsTheChangesAndItsValuesMoveIntoTheTag) {
  // Offset 33 is the first byte of the artist, behind the mark of 3 bytes and the title of 30.
  std::string trailer = id3v1Trailer("Old").replace(33, 1, "\xD8");
  ID3Reader tags = tagsOf(id3Tag(foreign_) + audio_ + trailer);
  tags.setTitle(L"Caf\u00E9");
  tags.setGenre(L"pOP");
  ASSERT_EQ(tags.save(false), SaveStatus::saved);

  const std::string saved = readTextFile(tags.getPath());
  // The accent is dropped for the trailer, and "pOP" is matched without regard to case and stored
  // as 13 in the last byte. The artist byte 0xD8 was not changed and stays.
  EXPECT_TRUE(saved.ends_with(audio_ + trailer.replace(3, 4, "Cafe").replace(127, 1, "\x0D")));
  // Cutting off the 128 bytes of the trailer proves that artist, year and track now come from the
  // tag.
  const ID3Reader withoutTrailer = tagsOf(saved.substr(0, saved.size() - 128));
  EXPECT_EQ(withoutTrailer.getArtist(), L"\u00D8ld Artist");
  EXPECT_EQ(withoutTrailer.getYear(), 1987);
  EXPECT_EQ(withoutTrailer.getTrackNumber(), 7);
}

TEST_F(ID3Writing, OurDataAndThePictureAreSetAndRemoved) {
  ID3Reader tags = tagsOf(id3Tag(id3TextFrame("TT2", "Old"), 2) + audio_);
  tags.setAnalysisData("Lumatrelle Data\0QUJD"s);
  tags.setFingerprintData("Lumatrelle Fingerprint\0REVG"s);
  // An extension that is not supported and an empty file are both refused. The accepted name has
  // its extension in capitals, and its content holds a zero that must not end the picture.
  EXPECT_FALSE(tags.setImageFromFile(put("picture", L"cover.tif")));
  EXPECT_FALSE(tags.setImageFromFile(put("", L"cover.png")));
  EXPECT_TRUE(tags.setImageFromFile(put("pic\0ture"s, L"cover.JPEG")));
  ASSERT_EQ(tags.save(false), SaveStatus::saved);

  ID3Reader saved(tags.getPath(), true);
  EXPECT_EQ(saved.getAnalysisData().bytes, "Lumatrelle Data\0QUJD"s);
  EXPECT_EQ(saved.getImage()->bytes, bytesOf("pic\0ture"s));
  saved.setAnalysisData({});
  saved.removeImage();
  ASSERT_EQ(saved.save(false), SaveStatus::saved);

  const ID3Reader last(tags.getPath(), true);
  EXPECT_FALSE(last.hasAnalysisData());
  EXPECT_FALSE(last.hasImage());
  EXPECT_EQ(last.getFingerprintData().bytes, "Lumatrelle Fingerprint\0REVG"s);
}

TEST_F(ID3Writing, WhatAnotherProgramWroteMeanwhileStays) {
  ID3Reader tags = tagsOf(id3Tag(oldTitle_) + audio_ + id3v1Trailer("Old"));
  const std::string theirs =
      id3Frame("TIT2", "\1\xFF\xFE\xE9\0"s) + id3Frame("TALB", "\1\xFF\xFE\xE8\0"s);
  // Replaces the file between our read and our save, so the save must build on these bytes and not
  // on those that tags has read.
  put(id3Tag(theirs) + audio_ + id3v1Trailer("e"));
  tags.setComposer(L"Ours");
  ASSERT_EQ(tags.save(false), SaveStatus::saved);

  const std::string saved = readTextFile(tags.getPath());
  EXPECT_EQ(saved.substr(10, theirs.size()), theirs);
  EXPECT_TRUE(saved.ends_with(id3v1Trailer("e").replace(63, 1, "e")));
  EXPECT_EQ(tagsOf(saved).getComposer(), L"Ours");
}

TEST_F(ID3Writing, ASecondSaveDoesNotRemoveASecondPicture) {
  const std::string front = id3Frame("APIC", "\0image/png\0\3\0front"s);
  const std::string back = id3Frame("APIC", "\0image/png\0\4\0back"s);
  ID3Reader tags = tagsOf(id3Tag(front + back));
  tags.removeImage();
  // The removal must be used up by the first save; if it were still pending, the second would take
  // the back cover as well.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(tags.save(false), SaveStatus::saved);
  EXPECT_EQ(readTextFile(tags.getPath()), id3Tag(back, 3, front.size()));
}

TEST_F(ID3Writing, ATrailerFieldIsBlankedOnlyByAChange) {
  const std::string tag =
      id3Tag(id3TextFrame("TIT2", "\xD8rn") + id3TextFrame("TRCK", "A7"), 3, 100);
  std::string trailer = id3v1Trailer("\xD8rn");
  ID3Reader tags = tagsOf(tag + audio_ + trailer);
  // A change elsewhere must not touch the trailer, although the tag's track text "A7" is no number
  // and the trailer holds track 7.
  tags.setAnalysisData("Lumatrelle Data\0QUJD"s);
  ASSERT_EQ(tags.save(false), SaveStatus::saved);
  EXPECT_TRUE(readTextFile(tags.getPath()).ends_with(trailer));

  tags.setTitle(L"\u66F2");
  tags.setTrackText(L"");
  ASSERT_EQ(tags.save(false), SaveStatus::saved);
  // The new title has no form that fits the trailer, so its three old bytes become zeros, as does
  // the track byte at 126. Both replacements keep the length at 128 bytes.
  trailer.replace(3, 3, 3, '\0').replace(126, 1, 1, '\0');
  EXPECT_TRUE(readTextFile(tags.getPath()).ends_with(trailer));
}

TEST_F(ID3Writing, TheFileTimeIsKeptOnRequest) {
  // Without padding the longer title forces the audio to move; with 100 bytes it fits in place.
  // The time must be right both ways.
  for (const std::size_t padding : {0, 100}) {
    for (const bool keep : {false, true}) {
      ID3Reader tags = tagsOf(id3Tag(oldTitle_, 3, padding) + audio_);
      ASSERT_TRUE(setModificationTime(tags.getPath(), 1'000'000'000));
      tags.setTitle(L"Newer");
      ASSERT_EQ(tags.save(keep), SaveStatus::saved);
      EXPECT_EQ(fileFacts(tags.getPath())->modified == 1'000'000'000, keep);
    }
  }
}

TEST_F(ID3Writing, ACopyLeavesTheSongAloneUnlessItIsTheSong) {
  ID3Reader tags = tagsOf(id3Tag(oldTitle_) + audio_);
  tags.setTitle(L"Newer");
  ASSERT_EQ(tags.saveTo(folder_.path(L"new\\copy.mp3"), false), SaveStatus::saved);
  EXPECT_EQ(readTextFile(folder_.path(L"new\\copy.mp3")), id3Tag(newTitle_) + audio_);
  // A file cannot serve as a folder, and a folder cannot be replaced by a file. Neither failure
  // may leave a temporary file or use up the pending title, which the last save still needs.
  EXPECT_EQ(tags.saveTo(folder_.path(L"song.mp3\\copy.mp3"), false), SaveStatus::cannotOpen);
  EXPECT_EQ(tags.saveTo(folder_.path(L"new"), false), SaveStatus::writeFailed);
  EXPECT_FALSE(pathExists(folder_.path(L"new.tmp")));
  EXPECT_EQ(readTextFile(tags.getPath()), id3Tag(oldTitle_) + audio_);

  ASSERT_EQ(tags.saveTo(folder_.path(L"new\\..\\song.mp3"), false), SaveStatus::saved);
  EXPECT_EQ(readTextFile(tags.getPath()), id3Tag(newTitle_) + audio_);
}

TEST_F(ID3Writing, InAWaveFileTheTagIsAChunkAndTheSizesAreRight) {
  const std::string head = waveHead_ + riffChunk("data", "odd");
  const std::string list = riffChunk("LIST", "INFO");
  const std::string chunk =
      riffChunk("id3 ", id3Tag(newTitle_ + foreign_ + id3TextFrame("TALB", "1")));
  const std::string oldTag = id3Tag(oldTitle_ + foreign_ + id3TextFrame("TALB", "1"));
  const std::string junk = id3v1Trailer("Behind");
  // The sizes in the RIFF header and the id3 chunk must grow with the title. Bytes behind the RIFF
  // stay where they are in the second case; in the third, the bare tag becomes a chunk and the
  // list behind it is taken into the RIFF.
  const std::pair<std::string, std::string> cases[] = {
      {riffWave(head + riffChunk("id3 ", oldTag) + list), riffWave(head + chunk + list)},
      {riffWave(riffChunk("id3 ", oldTag) + head) + junk, riffWave(chunk + head) + junk},
      {riffWave(head) + oldTag + list, riffWave(head + chunk + list)}};
  for (const auto& [before, after] : cases) EXPECT_EQ(retitled(before, L"Newer", L"a.wav"), after);

  // Three data bytes need a pad byte, which is cut off here. The save has to put it back, or the
  // new chunk would start at an odd offset.
  const std::string unpadded = riffWave(head).substr(0, riffWave(head).size() - 1);
  for (const auto& [before, behind] : {std::pair(riffWave(head + list), list), {unpadded, ""}}) {
    const std::string saved = retitled(before, L"Newer", L"a.wav");
    // Skips the RIFF header of 12 bytes and the chunk header of 8; 2058 is the tag header of 10
    // and the 2048 behind it. As the tag comes from the result itself, the next check covers
    // layout and sizes, and the one after it the content.
    const std::string tag = saved.substr(12 + head.size() + 8, 2058);
    EXPECT_EQ(saved, riffWave(head + riffChunk("id3 ", tag) + behind));
    EXPECT_EQ(tagsOf(tag).getTitle(), L"Newer");
  }
}

TEST_F(ID3Writing, AFileThatASaveCouldDamageIsLeftAlone) {
  const std::string data = riffChunk("data", "samples!");
  const struct {
    const char* what;
    std::string bytes;
    std::wstring_view name = L"a.mp3";
  } cases[] = {
      {"unsynchronised", id3Tag(oldTitle_, 3, 0, 0x80) + audio_},
      {"footer", id3Tag(oldTitle_, 4, 0, 0x10) + audio_},
      {"compressed", id3Tag(id3TextFrame("TT2", "Old"), 2, 0, 0x40) + audio_},
      {"extended header overruns",
       id3Tag("\x7F\x7F\x7F\x7F\1\0"s + oldTitle_, 4, 0, 0x40) + audio_},
      {"future version", id3Tag(oldTitle_, 5) + audio_},
      {"cut off", id3Tag(oldTitle_, 3, 5000).substr(0, 100)},
      {"frame overruns", id3Tag(oldTitle_ + foreign_.substr(0, 15)) + audio_},
      {"tag covers audio", id3Tag(oldTitle_ + std::string(20, '\0') + audio_)},
      // Its size, syncsafe 128 or plainly 256, reads as 128 while padding lies at 256. The new
      // title would come to lie there, and the frame would swallow it.
      {"a kept frame would read longer", id3Tag(id3Frame("XYZW", std::string(128, 'x'), 4) +
                                                    id3Frame("QQQQ", std::string(118, 'q'), 4),
                                                4, 200) +
                                             audio_},
      {"not a wave file", audio_, L"a.wav"},
      {"data cut off", riffWave(waveHead_ + data).substr(0, 60), L"a.wav"},
      {"data size unknown", riffWave(waveHead_ + riffChunk("data", "")) + audio_, L"a.wav"},
      {"data size too small", riffWave(waveHead_ + data + audio_), L"a.wav"},
      {"tag in another chunk", riffWave(waveHead_ + data + riffChunk("junk", id3Tag(oldTitle_))),
       L"a.wav"}};
  for (const auto& c : cases) {
    ID3Reader tags = tagsOf(c.bytes, c.name);
    tags.setTitle(L"Newer");
    EXPECT_EQ(tags.save(false), SaveStatus::tagUnusable) << c.what;
    EXPECT_EQ(readTextFile(tags.getPath()), c.bytes) << c.what;
  }

  // The file did not exist when the reader was made, so nothing was read that a save could build
  // on.
  ID3Reader unread(folder_.path(L"late.mp3"), false);
  put(audio_ + id3v1Trailer("Old"), L"late.mp3");
  EXPECT_EQ(unread.save(false), SaveStatus::tagUnusable);
}

}  // namespace
}  // namespace velmora
