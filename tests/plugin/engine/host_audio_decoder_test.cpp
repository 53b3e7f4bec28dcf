/*
 * Loads files through a decoder that passes raw PCM along, so the resulting signal can be compared
 * sample by sample with what was written. The fixture's factory hands out one shared `RawDecoder`
 * and notes each kind asked for. Tests change its format or overrule its results to bring about
 * odd channel counts, failed calls and a quit in mid-decode.
 */
#include "plugin/engine/decoder/host_audio_decoder.h"

#include <gmock/gmock.h>

#include <numeric>

#include "analysis/analysis_controls.h"
#include "analysis/signal/signal_obj.h"
#include "raw_decoder.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

class HostAudioDecoderTest : public testing::Test {
 protected:
  HostAudioDecoderTest() {
    // The samples count upwards, so a piece that is lost, repeated or moved shows up in the
    // comparison. They wrap around after 65,536 values.
    std::iota(pcm.begin(), pcm.end(), std::int16_t{0});
    for (const auto* name : {L"song.MP3", L"song.m4a"}) {
      writeFile(folder.path(name), {reinterpret_cast<std::uint8_t*>(pcm.data()), 2 * pcm.size()});
    }
  }

  bool load(int maxMs, std::wstring_view name = L"song.MP3") {
    return handler.loadSignal(signal, folder.path(name), maxMs);
  }
  bool holdsSamples(std::size_t first, std::size_t count) {
    return std::ranges::equal(signal.samples(), std::span(pcm).subspan(first, count));
  }

  TempDir folder;
  // Three seconds and seven frames of stereo, 264,614 samples in all, so that the end falls on no
  // round number.
  std::vector<std::int16_t> pcm = std::vector<std::int16_t>(2 * (3 * 44100 + 7));
  RawDecoder decoder;
  std::vector<DecoderKind> kindsCreated;
  HostAudioDecoder handler{[this](DecoderKind kind) {
    kindsCreated.push_back(kind);
    return &decoder;
  }};
  SignalObj signal;
};

TEST_F(HostAudioDecoderTest, SignalEndsAtTheLimitOrWithTheLastDecodedSample) {
  // A limit past the end gives the whole file, 0 gives an empty signal that still counts as
  // loaded, and -1 means no limit.
  const std::pair<int, std::size_t> cases[] = {
      {1000, 2 * 44100}, {135'000, pcm.size()}, {0, 0}, {-1, pcm.size()}};
  for (const auto& [maxMs, samples] : cases) {
    ASSERT_TRUE(load(maxMs)) << maxMs;
    EXPECT_TRUE(holdsSamples(0, samples)) << maxMs;
    EXPECT_EQ(signal.sampleRate(), 44100);
    EXPECT_EQ(signal.channels(), 2);
  }
}

TEST_F(HostAudioDecoderTest, MoreThanTwoChannelsLastNoLongerThanTheLimit) {
  decoder.format.channels = 6;
  ASSERT_TRUE(load(1000));
  EXPECT_EQ(signal.channels(), 2);
  EXPECT_EQ(signal.lengthMs(), 1000);
  // The samples are the first 88,200 of the file, unmixed: two channels for one second, not six.
  EXPECT_TRUE(holdsSamples(0, 2 * 44100));
}

TEST_F(HostAudioDecoderTest, OutputOfAFailedCallIsSkippedWithTheRestOfItsBlock) {
  int calls = 0;
  decoder.overrule = [&](int result) {
    if (calls++ > 0) return result;
    // Puts the decoder at the start of its input again, so that the next block is read from its
    // beginning.
    decoder.reset();
    return -1;
  };
  ASSERT_TRUE(load(-1));
  // 51,200 samples are 102,400 bytes, one block of input. The failed call covered at most 30,000
  // of them, and the rest of the block is given up with it.
  EXPECT_TRUE(holdsSamples(51'200, pcm.size() - 51'200));
}

TEST_F(HostAudioDecoderTest, RefusesWhatCannotBeASignal) {
  writeFile(folder.path(L"empty.mp3"), "");
  EXPECT_FALSE(load(1000, L"empty.mp3"));
  EXPECT_FALSE(load(1000, L"missing.mp3"));
  // Without a factory there is no decoder to be had, even for a file that loads elsewhere.
  EXPECT_FALSE(HostAudioDecoder().loadSignal(signal, folder.path(L"song.MP3"), 1000));

  for (const DecoderInfo& format : {DecoderInfo{0, 999, 2}, DecoderInfo{0, 44100, 0}}) {
    decoder.format = format;
    EXPECT_FALSE(load(1000));
  }
}

TEST_F(HostAudioDecoderTest, KeepsOneDecoderOfEachKindAndReadsTagsOnlyOfMp3) {
  for (const auto* name : {L"song.MP3", L"song.m4a", L"song.MP3"}) EXPECT_TRUE(load(10, name));
  // Three loads but two creations: the third load uses the first decoder again.
  EXPECT_THAT(kindsCreated, testing::ElementsAre(DecoderKind::mp3, DecoderKind::aac));
  EXPECT_NE(handler.openTags(folder.path(L"song.MP3"), true), nullptr);
  EXPECT_EQ(handler.openTags(folder.path(L"song.m4a"), true), nullptr);
}

TEST_F(HostAudioDecoderTest, QuittingEndsTheDecodeAndLeavesTheDecoderReset) {
  decoder.overrule = [](int result) {
    quickShutdownRequested = true;
    return result;
  };
  EXPECT_THROW(load(-1), QuickShutdown);

  // The flag is global, so it has to be cleared before the next load, and for the tests that
  // follow. That load then starts at sample 0 only if the quit left the decoder's offset at 0.
  quickShutdownRequested = false;
  decoder.overrule = [](int result) { return result; };
  ASSERT_TRUE(load(-1));
  EXPECT_TRUE(holdsSamples(0, pcm.size()));
}

}  // namespace
}  // namespace velmora
