/*
 * Saves WMA files described by MediaFile objects and checks how their attributes are read, changed
 * and written back, and how their audio packets become samples. Tag tests get a reader from open,
 * call setters and then save; savedAttributes loads the file afresh, so it shows what reached the
 * disk, in stored order. Audio tests go through decode, which saves the file and loads it into
 * signal_.
 */
#include "../song_fixture.h"
#include "analysis/signal/signal_obj.h"
#include "library/tags/wma/wma_audio_reader.h"
#include "library/tags/wma/wma_reader.h"
#include "platform/file_system.h"
#include "standins/wmvcore/media_file.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using standin::AttributeType;
using standin::MediaAttribute;
using standin::MediaFile;
using testing::ElementsAre;

MediaAttribute numberAttribute(const wchar_t* name, AttributeType type, std::int64_t number) {
  return {.name = name, .type = type, .number = number};
}

// All such attributes share the name WM/Text, so only the description tells them apart.
MediaAttribute userText(const wchar_t* description, const wchar_t* text, int stream = 0) {
  return {L"WM/Text", AttributeType::binary, text, 0, description, {}, stream};
}

class Wma : public SongFixture {
 protected:
  std::unique_ptr<TagReader> open(const MediaFile& file) {
    file.save(path_);
    return createWMAReader(path_);
  }

  // As "stream name description=text".
  std::vector<std::wstring> savedAttributes() {
    const MediaFile file = MediaFile::load(path_).value();
    std::vector<std::wstring> lines;
    for (const MediaAttribute& a : file.attributes) {
      lines.push_back(std::to_wstring(a.stream) + L' ' + a.name + L' ' + a.description + L'=' +
                      a.text);
    }
    return lines;
  }

  // Gives an empty list for a refused file as well as for one without samples; a test that must
  // know which calls loadWma itself.
  std::vector<std::int16_t> decode(const MediaFile& file, int maxMs = 0) {
    file.save(path_);
    if (!loadWma(signal_, path_, maxMs)) return {};
    return {signal_.samples().begin(), signal_.samples().end()};
  }

  const std::wstring path_ = folder_.path(L"\u66F2.wma");
  SignalObj signal_;
};

TEST_F(Wma, AttributesAreRead) {
  const Bytes picture = randomBytes(70'000);
  const auto tags =
      open({{{.name = L"Title", .text = L"\u66F2"},
             {.name = L"WM/ArtistAlbum", .text = L"Band"},
             {.name = L"WM/Lyrics", .text = std::wstring(6000, L'a')},
             numberAttribute(L"WM/TrackNumber", AttributeType::int32, 7),
             numberAttribute(L"WM/Year", AttributeType::int64, 1999),
             numberAttribute(L"Duration", AttributeType::int64, 2'359'999'999),
             numberAttribute(L"Bitrate", AttributeType::int32, 128'000),
             numberAttribute(L"Is_Protected", AttributeType::boolean, 1),
             {.name = L"WM/Text", .text = L"plain, as some taggers write it"},
             userText(L"lumatrelle data", L"other"),
             userText(L"Lumatrelle Fingerprint", L"QUJD", 1),
             {L"WM/Picture", AttributeType::binary, L"image/png", 0, L"Cover", picture}}});
  EXPECT_EQ(tags->getTitle(), L"\u66F2");
  EXPECT_EQ(tags->getOrchestra(), L"Band");
  // Lyrics of 6000 characters read back as empty text, not as a shortened one.
  EXPECT_EQ(tags->getLyrics(), L"");
  EXPECT_EQ(tags->getTrackNumber(), 7);
  // The year is stored here as a 64-bit number and reads as 0, while the 32-bit track number above
  // is accepted.
  EXPECT_EQ(tags->getYear(), 0);
  // Durations count units of 100 ns, so 2,359,999,999 is just under 236 seconds and is cut to 235,
  // not rounded.
  EXPECT_EQ(tags->getDurationSeconds(), 235);
  EXPECT_EQ(tags->getBitrate(), 128'000);
  EXPECT_TRUE(tags->isProtected());
  // The attribute "lumatrelle data" differs from the expected description only in case, and that
  // is enough for it not to count.
  EXPECT_FALSE(tags->hasAnalysisData());
  // The reader joins description and text into one string, and the setters take the data in the
  // same joined form.
  EXPECT_EQ(tags->getFingerprintData().bytes, "Lumatrelle FingerprintQUJD");
  ASSERT_TRUE(tags->hasImage());
  EXPECT_EQ(tags->getImage()->mimeType, "image/png");
  EXPECT_EQ(tags->getImage()->bytes, picture);
}

TEST_F(Wma, ChangesReachOnlyTheirOwnAttributes) {
  const auto tags = open({{userText(L"Lumatrelle Data", L"old", 1),
                           {.name = L"WM/Genre", .text = L"Rock"},
                           {.name = L"WM/Genre", .text = L"Pop"},
                           {.name = L"Title", .text = L"Old"},
                           userText(L"Other", L"stays")}});
  // A fixed time in the past shows whether save(true) keeps the file's modification time.
  ASSERT_TRUE(setModificationTime(path_, 1'000'000'000));
  EXPECT_TRUE(tags->setAnalysisData("Lumatrelle DataQUJD"));
  EXPECT_TRUE(tags->setFingerprintData("Lumatrelle FingerprintREVG"));
  // Data with a null byte inside is refused, and the value accepted two lines earlier remains the
  // one that gets saved.
  EXPECT_FALSE(tags->setAnalysisData("Lumatrelle Data\0QUJD"s));
  // An empty text removes the attribute, here both WM/Genre entries.
  EXPECT_TRUE(tags->setGenre(L""));
  EXPECT_TRUE(tags->setTitle(L"New"));
  EXPECT_TRUE(tags->setComment(L"Added"));
  // The content is no real image, so the type image/gif can only come from the file name.
  EXPECT_TRUE(tags->setImageFromFile(put("picture", L"cover.gif")));
  // The refused copy must not lose the changes, since the save that follows still has to write
  // them.
  EXPECT_EQ(tags->saveTo(folder_.path(L"copy.wma"), false), SaveStatus::copyUnsupported);
  ASSERT_EQ(tags->save(true), SaveStatus::saved);
  EXPECT_EQ(fileFacts(path_)->modified, 1'000'000'000);
  // Changed attributes keep their place and stream, as the analysis data in stream 1 does; new
  // ones follow at the end. The new fingerprint goes to stream 1, the comment and picture to
  // stream 0.
  EXPECT_THAT(savedAttributes(),
              ElementsAre(L"1 WM/Text Lumatrelle Data=QUJD", L"0 Title =New",
                          L"0 WM/Text Other=stays", L"1 WM/Text Lumatrelle Fingerprint=REVG",
                          L"0 Comment =Added", L"0 WM/Picture =image/gif"));
  EXPECT_EQ(createWMAReader(path_)->getImage()->bytes, bytesOf("picture"));

  // Empty data removes the attribute, and the same reader can go on making changes after a save.
  EXPECT_TRUE(tags->setFingerprintData({}));
  EXPECT_TRUE(tags->removeImage());
  ASSERT_EQ(tags->save(false), SaveStatus::saved);
  EXPECT_THAT(savedAttributes(), ElementsAre(L"1 WM/Text Lumatrelle Data=QUJD", L"0 Title =New",
                                             L"0 WM/Text Other=stays", L"0 Comment =Added"));
}

TEST_F(Wma, ARefusalIsReported) {
  const auto tags =
      open({.attributes = {userText(L"Lumatrelle Data", L"old")}, .refusesChanges = true});
  // The setters report the refusal at once, the old value stays readable, and save fails too
  // instead of reporting success.
  EXPECT_FALSE(tags->setAnalysisData("Lumatrelle DataQUJD"));
  EXPECT_FALSE(tags->setFingerprintData("Lumatrelle FingerprintREVG"));
  EXPECT_EQ(tags->getAnalysisData().bytes, "Lumatrelle Dataold");
  EXPECT_EQ(tags->save(false), SaveStatus::writeFailed);
}

TEST_F(Wma, OnlyTheAudioStreamGivesSamples) {
  // The first number of a packet is the index of its output. Output 1 has two channels at 1000 Hz,
  // so the packet of output 0 is skipped. The odd byte ff is dropped, and the bytes fa ff are -6
  // in little-endian order.
  MediaFile file = {.outputs = {{}, {2, 1000}},
                    .packets = {{1, fromHex("0100 0200 ff")},
                                {0, fromHex("7777 7777")},
                                {1, fromHex("0300 0400")},
                                {1, fromHex("0500 faff")}}};
  EXPECT_THAT(decode(file), ElementsAre(1, 2, 3, 4, 5, -6));
  EXPECT_TRUE(signal_.stereo());
  EXPECT_EQ(signal_.sampleRate(), 1000);
  // One millisecond at 1000 Hz is a single frame, hence two samples.
  EXPECT_THAT(decode(file, 1), ElementsAre(1, 2));

  // Whichever pass is the shorter one decides.
  file.packetsMissingAtFirst = 1;
  // Packets go missing from the end: without the last one 5 and -6 are lost, and without the last
  // two 3 and 4 go as well.
  EXPECT_THAT(decode(file), ElementsAre(1, 2, 3, 4));
  file.packetsMissingLater = 2;
  EXPECT_THAT(decode(file), ElementsAre(1, 2));

  file.outputs = {{}, {}};
  EXPECT_THAT(decode(file), ElementsAre());
  EXPECT_FALSE(loadWma(signal_, put("not media", L"a.wma"), 0));
}

}  // namespace
}  // namespace velmora
