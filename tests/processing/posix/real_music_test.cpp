/*
 * Checks the print on real music: two tracks are cut to 20 seconds, encoded to MP3 and decoded
 * again by external tools. Each print must match that of its own MP3, and the two pieces must not
 * pass for one recording. It needs ffmpeg, lame and the two audio files installed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "analysis/fingerprint/compute_print.h"
#include "library/records/fingerprint.h"
#include "support/posix/run_tool.h"
#include "support/signal_builder.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

std::string outputOf(const std::vector<std::string>& command) {
  const ToolResult result = runTool(command);
  EXPECT_TRUE(result.succeeded()) << result.errors;
  return result.output;
}

// As the fingerprint job keeps it.
Fingerprint fingerprintOfFile(const std::string& file, int rate) {
  const std::string bytes = outputOf({"ffmpeg", "-nostdin", "-i", file, "-ac", "2", "-ar",
                                      std::to_string(rate), "-f", "s16le", "-"});
  // The output is raw 16-bit samples, two bytes each, so 1000 bytes make 500 samples and an odd
  // last byte is dropped. The copy takes the bytes as they are, which fits a little-endian
  // machine.
  Samples samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), 2 * samples.size());
  SignalObj signal;
  signal.AdoptBuffer(std::move(samples), rate, true);
  const AcousticPrint print = computePrint(signal).value();
  Fingerprint fingerprint;
  fingerprint.setFromDoubles(print.values, print.keys);
  return fingerprint;
}

// Both as the library compares prints: the keys and the rows.
TEST(RealMusic, APrintMatchesItsMp3AndNotAnotherPiece) {
  const TempDir dir;
  std::vector<Fingerprint> pieces;
  for (const std::string track : {"track1", "track2"}) {
    const std::string wave = dir.nativePath() + "/" + track + ".wav";
    const std::string mp3 = wave + ".mp3";
    outputOf({"ffmpeg", "-nostdin", "-i", "/usr/share/scummvm/drascula/audio/" + track + ".ogg",
              "-t", "20", wave});
    outputOf({"lame", "--quiet", "-b", "128", wave, mp3});

    const Fingerprint print = fingerprintOfFile(wave, 44100);
    // Decoded at another rate than the wave file, so the print has to survive both the lossy
    // encoding and the resampling.
    const Fingerprint encoded = fingerprintOfFile(mp3, 48000);
    EXPECT_TRUE(print.keysMatch(encoded)) << track;
    EXPECT_TRUE(print.isSimilar(encoded)) << track << ": " << print.distancePercent(encoded);
    pieces.push_back(print);
  }
  EXPECT_FALSE(pieces[0].isSameRecording(pieces[1])) << pieces[0].distancePercent(pieces[1]);
}

}  // namespace
}  // namespace velmora
