/*
 * Checks how duration, bitrate and the other stream facts are worked out for MPEG and wave data,
 * and that a clip is cut from a song at the right bytes. The streams are repeated frames of known
 * length, so the expected numbers follow from sizes and rates. MemorySource also counts the bytes
 * read, which shows that the quick header reading stops early.
 */
#include "library/tags/id3/mp3_clip.h"
#include "library/tags/mpeg/mpeg_stream.h"
#include "platform/file_system.h"
#include "song_fixture.h"
#include "support/memory_source.h"

namespace velmora {
namespace {

using Streams = SongFixture;

// An MPEG-1 frame takes 144 * bitrate / sample rate bytes, rounded down: 144 * 128000 / 44100
// gives 417. For MPEG-2 the factor is 72.
constexpr std::string_view kMpeg1Header = "\xFF\xFB\x90\x04";   // 128 kbit/s, 44100 Hz: 417 bytes
constexpr std::string_view kFasterHeader = "\xFF\xFB\xB0\x04";  // 192 kbit/s, 44100 Hz: 626 bytes
constexpr std::string_view kMpeg2Header = "\xFF\xF3\x80\xC4";   // 64 kbit/s, 22050 Hz: 208 bytes

std::string repeated(const std::string& bytes, int count) {
  std::string all;
  while (count-- > 0) all += bytes;
  return all;
}

// Both numbers are written whatever the flags say; flag 1 marks the frame count as valid and flag
// 2 the byte count.
std::string xingFrame(std::string_view header, std::size_t length, const char* mark, int flags) {
  return mpegFrame(mpegFrame(header, 21) + mark + bigEndianBytes(flags, 4) +
                       bigEndianBytes(10'000, 4) + bigEndianBytes(4'000'000, 4),
                   length);
}

TEST_F(Streams, MpegFactsComeFromTheFirstBlocks) {
  const std::string mpeg1 = mpegFrames(2000);
  const std::string mpeg2 = repeated(mpegFrame(kMpeg2Header, 208), 2000);
  const std::string varying =
      repeated(mpegFrame(kMpeg1Header, 417) + mpegFrame(kFasterHeader, 626), 1000);
  // 128 kbit/s is 16 bytes per millisecond, and 128 bytes are taken off for a trailer even where
  // there is none. 10000 frames of 1152 samples at 44100 Hz last 261224 ms, as do 10000 of 576 at
  // 22050 Hz. 4000000 bytes over that time give about 122500 bit/s, reported as 120000, a multiple
  // of 8000.
  const struct {
    const char* what;
    std::string bytes;
    int taggedLengthMs, durationMs, bitrate;
    bool vbr;
  } cases[] = {
      {"constant", mpeg1, 5000, (834'000 - 128) / 16, 128'000, false},
      {"after junk", std::string(12'000, '\xFF') + mpeg1, 0, (846'000 - 128) / 16, 128'000, false},
      {"MPEG-2", mpeg2, 0, (416'000 - 128) / 8, 64'000, false},
      {"Xing", xingFrame(kMpeg1Header, 417, "Xing", 3) + mpeg1, 5000, 261'224, 120'000, true},
      {"Info, no size", xingFrame(kMpeg1Header, 417, "Info", 1) + mpeg1, 0, 261'224, 24'000, true},
      {"Xing, MPEG-2", xingFrame(kMpeg2Header, 208, "Xing", 3) + mpeg2, 0, 261'224, 120'000, true},
      {"varying, tagged", varying, 52'000, 52'000, 160'000, true},
      {"varying", varying, 0, (1'043'000 - 128) / 16, 128'000, true}};
  for (const auto& c : cases) {
    MemorySource file(c.bytes);
    const StreamFacts facts = readMpegHeader(file, 0, c.taggedLengthMs).value_or(StreamFacts{});
    EXPECT_EQ(facts.durationMs, c.durationMs) << c.what;
    EXPECT_EQ(facts.bitrate, c.bitrate) << c.what;
    EXPECT_EQ(facts.vbr, c.vbr) << c.what;
    EXPECT_LE(file.bytesRead(), 30'000U) << c.what;
  }

  MemorySource file(varying);
  // Walking all the frames gives the true length, 1152 samples at 44.1 per millisecond for each of
  // the 2000.
  EXPECT_EQ(measureMpegStream(file, 0)->durationMs, 2000 * 1152 * 10 / 441);
}

TEST_F(Streams, TheTaggedLengthStandsInForAStreamThatIsShortOrSkipped) {
  const std::string tag = id3Tag(id3TextFrame("TLEN", "245000"));
  // Twenty frames are too short to be believed over the tag; 200 frames, 83400 bytes, count by
  // themselves as 5 seconds.
  EXPECT_EQ(tagsOf(tag + mpegFrames(20)).getDurationSeconds(), 245);
  EXPECT_EQ(tagsOf(tag + mpegFrames(200)).getDurationSeconds(), 5);
  EXPECT_EQ(ID3Reader(put(tag + mpegFrames(200)), true).getBitrate(), 0);
}

TEST_F(Streams, WaveFactsComeFromTheChunkMarkedData) {
  const std::string data = riffChunk("data", std::string(176'400, '\0'));
  const std::string file = riffWave(waveFormatChunk(2, 44100) + riffChunk("LIST", "odd") + data);
  const ID3Reader tags = tagsOf(file, L"a.wav");
  // The divisor is whole bytes per millisecond, 176 instead of 176.4, so one second of sound comes
  // out as 1002 ms.
  EXPECT_EQ(tags.getDurationMs(), 176'400 / 176);
  EXPECT_EQ(tags.getBitrate(), 1'411'200);
  EXPECT_EQ(tags.getSampleRate(), 44100);
  EXPECT_TRUE(tags.isStereo());

  // 800 bytes a second is less than one per millisecond, so a divisor in whole bytes would be zero
  // here.
  EXPECT_EQ(tagsOf(riffWave(waveFormatChunk(1, 400) + data), L"a.wav").getDurationMs(), 220'500);
  EXPECT_EQ(tagsOf(riffWave(waveFormatChunk(1, 0) + data), L"a.wav").getDurationMs(), 0);
}

TEST_F(Streams, AClipHoldsTheTagAndEndsWithAWholeFrame) {
  const std::string tag = id3Tag(id3TextFrame("TIT2", "Song"));
  const std::string audio = mpegFrames(100);
  const std::wstring clip = folder_.path(L"clips\\clip.mp3");
  ASSERT_TRUE(writeClip(tagsOf(tag + audio), clip, 1000, 500));
  // The clip starts at 1000 ms * 16 = 16000 bytes. Its end at 24000 falls inside the 58th frame of
  // 417 bytes and moves to the end of that frame.
  EXPECT_EQ(readTextFile(clip), tag + audio.substr(16'000, 58 * 417 - 16'000));
  // A tag without audio gives no clip, and the one written before must survive the failure.
  EXPECT_FALSE(writeClip(tagsOf(tag), clip, 0, 500));
  EXPECT_EQ(readTextFile(clip).size(), tag.size() + 58 * 417 - 16'000);
  EXPECT_FALSE(pathExists(clip + L".tmp"));
}

}  // namespace
}  // namespace velmora
