/*
 * Runs synthetic tones and noise through the print computation and checks both of its results: the
 * keys, ranked by strength, and the rows of band values. Samples usually pass through a mono
 * SignalObj into computePrint, but the key search and the decomposition are also called directly.
 * The last test takes a print through its text form and compares what was read back.
 */
#include "analysis/fingerprint/compute_print.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>
#include <sstream>

#include "analysis/fingerprint/print_text.h"
#include "analysis/fingerprint/singular_vectors.h"
#include "analysis/spectral/spectrum_obj.h"
#include "core/error.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

constexpr int kCdRate = 44100;

std::optional<AcousticPrint> printOfMono(Samples samples, int rate = kCdRate) {
  SignalObj signal = monoSignal(std::move(samples), rate);
  return computePrint(signal);
}

Samples tone(double hz, double amplitude, int seconds, int rate = kCdRate) {
  return sineSamples(hz, amplitude, seconds * rate, rate);
}

TEST(Print, AToneFillsItsBandAndItsKeyAtAnyRate) {
  for (const int rate : {8000, 44100, 48000, 96000}) {
    const auto print = printOfMono(tone(440, 9000, 8, rate), rate);
    ASSERT_TRUE(print) << rate;
    // Keys count semitones from 27.5 Hz: 12 * log2(440 / 27.5) = 48. Places without a tone hold 0.
    EXPECT_EQ(print->keys, (PitchKeys{48, 0, 0, 0})) << rate;
    // Bands are about 50 Hz wide, so 440 Hz falls into band 8. Only the size is checked, because a
    // singular vector is equally valid with either sign.
    EXPECT_NEAR(std::abs(print->values[440 / 50]), 1.0, 0.001) << rate;
  }
}

TEST(Print, KeysRankTheTonesInRangeByStrength) {
  const Samples chord =
      mixedSamples({tone(220, 2000, 2), tone(330, 5000, 2), tone(440, 1000, 2), tone(554, 3000, 2),
                    tone(880, 4000, 2), tone(40, 8000, 2), tone(1600, 8000, 2)});
  // By falling amplitude these are 330, 880, 554 and 220 Hz. The weakest tone, 440 Hz, gets no
  // place, and the louder ones at 40 and 1600 Hz are out of range.
  EXPECT_EQ(computePitchKeys(monoSignal(chord, kCdRate)), (PitchKeys{43, 60, 52, 36}));
}

TEST(Print, OfALongSongSkipsTheOpeningAndTakesKeysFromThirtySeconds) {
  // Whole cycles fill each second, so that seconds can be repeated.
  const auto lasting = [](double hz, int seconds) {
    return joinedSamples(std::vector(seconds, tone(hz, 32767, 1)));
  };
  const auto print = printOfMono(
      joinedSamples({lasting(220, 10), lasting(440, 30), lasting(880, 90), lasting(110, 1)}));
  // Key 48 is the 440 Hz part, which lasts from second 10 to second 40.
  EXPECT_EQ(print->keys, (PitchKeys{48, 0, 0, 0}));
  // At equal amplitude, 90 seconds of 880 Hz outweigh 30 seconds of 440 Hz, so 880 Hz leads the
  // first row and 440 Hz the second.
  EXPECT_NEAR(std::abs(print->values[880 / 50]), 1.0, 0.001);
  EXPECT_NEAR(std::abs(print->values[kPrintBands + 440 / 50]), 1.0, 0.001);
}

TEST(Print, NeedsFortyFramesOfSound) {
  // One sample short of 40 frames gives an empty result, while very quiet or absent sound throws.
  EXPECT_FALSE(printOfMono(noiseSamples(9000, 40 * 8192 - 1)));
  EXPECT_FALSE(printOfMono(noiseSamples(9000, 300)));
  EXPECT_THROW(printOfMono(noiseSamples(50, 9 * kCdRate)), KestravError);
  EXPECT_THROW(printOfMono({}), KestravError);
}

double rowProduct(std::span<const double> rows, int a, int b) {
  const auto row = rows.subspan(a * kPrintBands, kPrintBands);
  return std::inner_product(row.begin(), row.end(), rows.begin() + b * kPrintBands, 0.0);
}

TEST(Print, RowsAreOrthonormal) {
  const PrintValues values = printOfMono(noiseSamples(9000, 40 * 8192))->values;
  for (int a = 0; a < kPrintRows; ++a) {
    for (int b = 0; b <= a; ++b) EXPECT_NEAR(rowProduct(values, a, b), a == b ? 1.0 : 0.0, 1e-5);
  }
}

// Without its iteration limit the decomposition of this matrix never ends.
TEST(Print, ALoopOfTwoFramesConverges) {
  std::mt19937 random(421);
  SpectrumObj bands;
  const auto cells = bands.AllocateFrames(kPrintBands, 40);
  constexpr std::size_t kLoop = 2 * kPrintBands;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i] = i < kLoop ? static_cast<float>(random() % 1000) / 1000 : cells[i - kLoop];
  }
  const std::vector<double> rows = svdWindowFeatures(bands, 40, kPrintRows);
  // The 40 frames alternate between two distinct ones, so the matrix has at most rank two and just
  // the first two rows are checked.
  EXPECT_NEAR(rowProduct(rows, 1, 1), 1.0, 1e-5);
  EXPECT_NEAR(rowProduct(rows, 1, 0), 0.0, 1e-5);
}

// Signs included: they are the decomposition's choice, and stored prints hold them.
TEST(Print, IsTheSameOnEverySystem) {
  const auto print = printOfMono(noiseSamples(9000, 9 * 48000), 48000);
  const double firstBand[] = {0.1342142, -0.0585787, 0.2091023, -0.3507544,
                              0.2382875, -0.0123118, 0.0120596};
  for (int row = 0; row < kPrintRows; ++row) {
    EXPECT_NEAR(print->values[row * kPrintBands], firstBand[row], 1e-6);
  }
}

TEST(Print, TextsCompareByTheirMeanRowDistance) {
  PrintValues values{};
  // The row holding both values is sqrt(0.42 * 0.42 + 0.56 * 0.56) = 0.7 away from zero. Averaged
  // over seven rows that is 0.1, or 10 percent, which lies between the two limits below.
  values[45] = 0.42;
  values[46] = -0.56;
  std::stringstream text;
  writePrint(text, values);
  const PrintValues read = readPrint(text, "a.txt");
  EXPECT_EQ(comparePrints(read, {}, 10.01), PrintVerdict::same);
  EXPECT_EQ(comparePrints(read, {}, 9.99), PrintVerdict::different);
  // The first read has used up the stream, so a second one finds no print.
  EXPECT_THAT([&] { readPrint(text, "a.txt"); },
              testing::ThrowsMessage<KestravError>("ERROR: a.txt: could not load"));
}

}  // namespace
}  // namespace velmora
