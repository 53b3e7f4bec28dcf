/*
 * Builds wave files in memory, writes them to disk and checks the 16-bit samples and signal
 * properties that loadWave takes from them. One signal_ serves a whole test, so a successful load
 * replaces what the last one left, and the test of refused formats depends on a failed load
 * leaving it alone.
 */
#include "library/tags/wave/wave_reader.h"

#include <numeric>

#include "analysis/signal/signal_obj.h"
#include "library/tags/wave/wave_format.h"
#include "song_fixture.h"

namespace velmora {
namespace {

class WaveSamples : public SongFixture {
 protected:
  // The ramp runs from -2000 to 1999 without repeating a value, so a lost, shifted or doubled
  // sample shows in the comparison.
  WaveSamples() { std::iota(ramp_.begin(), ramp_.end(), std::int16_t{-2000}); }

  // An empty result can mean a refused file, and a maxMs of 0 sets no limit.
  std::vector<std::int16_t> load(std::string_view bytes, int maxMs = 0) {
    if (!loadWave(signal_, put(bytes, L"\u66F2.wav"), maxMs)) return {};
    return {signal_.samples().begin(), signal_.samples().end()};
  }
  std::vector<std::int16_t> rampOf(int count) { return {ramp_.begin(), ramp_.begin() + count}; }

  std::vector<std::int16_t> ramp_ = std::vector<std::int16_t>(4000);
  SignalObj signal_;
};

TEST_F(WaveSamples, AreReadUpToTheLimit) {
  const std::string file = waveFile(ramp_, 2, 8000);
  EXPECT_EQ(file.substr(0, 44), writeWaveHeader(true, 8000, 8000));
  EXPECT_EQ(load(file), ramp_);
  EXPECT_EQ(signal_.sampleRate(), 8000);
  EXPECT_TRUE(signal_.stereo());
  // In stereo the 4000 samples are 2000 frames, or 250 ms at 8000 Hz, so this limit just fits. 100
  // ms is 800 frames: 1600 samples in stereo, 800 in mono.
  EXPECT_EQ(load(file, 250), ramp_);
  EXPECT_EQ(load(file, 100), rampOf(1600));
  EXPECT_EQ(load(waveFile(ramp_, 1, 8000), 100), rampOf(800));

  // What lies beyond the limit is not even counted, so a long song costs no more memory.
  WaveReader reader;
  ASSERT_TRUE(reader.open(put(file, L"a.wav"), 100));
  EXPECT_EQ(reader.getSampleCount(), 1600);
}

TEST_F(WaveSamples, AShortFileYieldsWhatIsThere) {
  // 1003 bytes hold 250 whole stereo frames of 4 bytes, which makes 500 samples; the last 3 bytes
  // are dropped. The data size is then set far beyond the end of the file.
  std::string file = waveFile(ramp_, 2, 8000).substr(0, 44 + 1003);
  file.replace(40, 4, littleEndianBytes(0x7FFFFFFF, 4));
  EXPECT_EQ(load(file), rampOf(500));
}

TEST_F(WaveSamples, FollowALongerFormatChunk) {
  // substr(8) strips the chunk's own id and size, so that riffChunk can write a size that covers
  // the two extra bytes.
  const std::string format = riffChunk("fmt ", waveFormatChunk(1, 8000).substr(8) + "\0\0"s);
  EXPECT_THAT(load(riffWave(format + riffChunk("data", "\1\0\0\x80\5"s))),
              testing::ElementsAre(1, -32768));
}

TEST_F(WaveSamples, OtherFormatsAreRefusedAndLeaveTheSignalAlone) {
  const std::string data = riffChunk("data", std::string(48, 'x'));
  const std::string format = waveFormatChunk(2, 8000);
  const std::pair<const char*, std::string> cases[] = {
      {"24 bits", waveFormatChunk(2, 8000, 24) + data},
      {"8 bits", waveFormatChunk(2, 8000, 8) + data},
      {"three channels", waveFormatChunk(3, 8000) + data},
      {"floating point", waveFormatChunk(2, 8000, 16, 3) + data},
      {"rate of zero", waveFormatChunk(2, 0) + data},
      {"negative rate", waveFormatChunk(2, 0x80000000) + data},
      {"negative size", format + "data\xFE\xFF\xFF\xFFxxxx"},
      {"chunk before the data", format + riffChunk("LIST", "INFO") + data},
      {"no data", format},
      {"cut off", format.substr(0, 20)}};
  // Gives the signal 4000 mono frames, so the loop can tell that no refused file cleared or
  // replaced them.
  load(waveFile(ramp_, 1, 8000));
  for (const auto& [what, chunks] : cases) {
    EXPECT_THAT(load(riffWave(chunks)), testing::IsEmpty()) << what;
    EXPECT_EQ(signal_.frames(), 4000) << what;
  }
}

}  // namespace
}  // namespace velmora
