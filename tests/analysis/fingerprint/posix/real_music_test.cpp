/*
 * Checks prints on real recordings with the help of external tools. Each track is cut to a
 * 20-second wave file and encoded as MP3, then both files are decoded to raw samples and printed.
 * The two prints of one track must agree, and the prints kept from the two tracks must differ. The
 * tools and the audio files have to be installed.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "analysis/fingerprint/compute_print.h"
#include "analysis/fingerprint/print_text.h"
#include "support/posix/run_tool.h"
#include "support/signal_builder.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

// The mean row distance, in percent, up to which the library takes two prints for one recording.
constexpr double kSameRecordingPercent = 50.0;

// A failed command is recorded with its error text, but the test goes on with whatever output
// there was.
std::string outputOf(const std::vector<std::string>& command) {
  const ToolResult result = runTool(command);
  EXPECT_TRUE(result.succeeded()) << result.errors;
  return result.output;
}

AcousticPrint printOfFile(const std::string& file, int rate) {
  const std::string bytes = outputOf({"ffmpeg", "-nostdin", "-i", file, "-ac", "2", "-ar",
                                      std::to_string(rate), "-f", "s16le", "-"});
  // Each sample takes two bytes, and the copy expects a little-endian machine, like the s16le
  // stream.
  Samples samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), 2 * samples.size());
  SignalObj signal;
  signal.AdoptBuffer(std::move(samples), rate, true);
  return computePrint(signal).value();
}

TEST(RealMusic, APrintSurvivesMp3AndTellsPiecesApart) {
  const TempDir dir;
  std::vector<PrintValues> pieces;
  for (const std::string track : {"track1", "track2"}) {
    const std::string wave = dir.nativePath() + "/" + track + ".wav";
    const std::string mp3 = wave + ".mp3";
    outputOf({"ffmpeg", "-nostdin", "-i", "/usr/share/scummvm/drascula/audio/" + track + ".ogg",
              "-t", "20", wave});
    outputOf({"lame", "--quiet", "-b", "128", wave, mp3});

    const AcousticPrint print = printOfFile(wave, 44100);
    // The other rate makes the print cope with resampling as well as with lossy coding.
    const AcousticPrint encoded = printOfFile(mp3, 48000);
    // At least three encoded keys must occur among the original ones, in whatever order.
    EXPECT_THAT(encoded.keys,
                testing::Contains(testing::AnyOfArray(print.keys)).Times(testing::Ge(3)))
        << track;
    EXPECT_EQ(comparePrints(print.values, encoded.values, kSameRecordingPercent),
              PrintVerdict::same)
        << track;
    pieces.push_back(print.values);
  }
  EXPECT_EQ(comparePrints(pieces[0], pieces[1], kSameRecordingPercent), PrintVerdict::different);
}

}  // namespace
}  // namespace velmora
