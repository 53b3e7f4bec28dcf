/*
 * Checks the spectrogram from computed cells to the measurements taken on them. Real signals test
 * scaling, frame counts, windowing and folding into bands; drawn spectra with known cells test
 * lookup by time, scans, mean levels, frame similarity and statistics. A SpectrumObj needs a
 * signal before Compute, and the measurements read the cells that Compute or a drawing left
 * behind. Frames are found by index in some calls and by milliseconds in others, so the units of
 * the arguments matter.
 */
#include "analysis/spectral/spectrum_obj.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "analysis/spectral/semitone.h"
#include "core/error.h"
#include "drawn_spectrum.h"

namespace velmora {
namespace {

TEST(Spectrum, ASineShowsItsAmplitudeInItsBin) {
  // The tone completes exactly 40 cycles in 512 samples, so without a window it stays within bin
  // 40. Half of full scale should read 0.5.
  const SignalObj signal = monoSignal(sineSamples(40 * 22050.0 / 512, 16383.5, 5000, 22050), 22050);
  SpectrumObj spectrum(signal, 512, WindowType::none);
  spectrum.Compute(0.5);
  // Half overlap steps by 256 samples, and (5000 - 512) / 256 leaves room for 17 steps after the
  // first frame.
  ASSERT_EQ(spectrum.frameCount(), 18);
  EXPECT_NEAR(spectrum.GetValue(17, 40), 0.5, 1e-5);
  EXPECT_NEAR(spectrum.GetValue(17, 41), 0.0, 1e-5);
  // Centroids space the 257 bins by 22050 / 514 Hz, which puts bin 40 near 1716 Hz. Spacing by
  // 22050 / 512 would give about 1723 and miss the tolerance.
  EXPECT_NEAR(spectrum.Centroid(0, 8000), 40 * 22050.0 / 514, 1.0);

  spectrum.SetWindowType(WindowType::hamming);
  spectrum.Compute(0.5, 1800);
  EXPECT_EQ(spectrum.GetFrame(17).size(), 42U);
  // A Hamming window keeps 0.54 of the amplitude in the tone's bin and puts half of 0.46 into each
  // neighbour.
  EXPECT_NEAR(spectrum.GetValue(17, 40), 0.54 * 0.5, 1e-3);
  EXPECT_NEAR(spectrum.GetValue(17, 41), 0.23 * 0.5, 1e-3);
  // Complete overlap would never advance to the next frame.
  EXPECT_THROW(spectrum.Compute(1.0), KestravError);
  EXPECT_THROW(SpectrumObj().Compute(0.0), KestravError);
}

TEST(Spectrum, ASignalShorterThanAFrameMeasuresZero) {
  // With 500 samples there is one frame, with 10 there is none. Both must measure zero, without a
  // division by an empty count.
  for (const auto& [samples, frames] : {std::pair(500, 1), std::pair(10, 0)}) {
    const SignalObj signal = monoSignal(Samples(samples, 9000), 22050);
    SpectrumObj spectrum(signal, 512, WindowType::none);
    spectrum.Compute(0.75);
    EXPECT_EQ(spectrum.frameCount(), frames);
    EXPECT_EQ(spectrum.ComputeStatistics().maxLevel, 0.0);
    EXPECT_EQ(spectrum.ComputeStatistics().centroidDeviation, 0.0);
    EXPECT_EQ(spectrum.BandShare(0, 1000, {0, 20000}, 0.001), 0.0);
    EXPECT_EQ(spectrum.GetValueAt(1000, 0), 0.0F);
    EXPECT_FALSE(spectrum.ScanBandActivity({0, 70, {50, 200}, 0.01, 0.5, true}).endMs);
  }
}

TEST(Spectrum, FoldsIntoTheMaximaOfFortyBands) {
  const SignalObj signal = monoSignal(Samples(8192), 44100);
  SpectrumObj spectrum(signal, 8192, WindowType::none);
  spectrum.Compute(0.0);
  // Values that rise with the bin make each band's maximum its topmost bin, so the value read back
  // is that bin's number.
  std::iota(spectrum.values().begin(), spectrum.values().end(), 0.0F);
  EXPECT_THROW(spectrum.ReSample(400, true), KestravError);

  spectrum.ReSample(40, true);
  ASSERT_EQ(spectrum.values().size(), 40U);
  for (int band = 0; band < 40; ++band) {
    // Twenty bands of 50 Hz reach 1000 Hz, and twenty of 350 Hz go on to 8000.
    const int topHz = band < 20 ? 50 * (band + 1) : 1000 + 350 * (band - 19);
    // The integer division rounds down: band 0 ends at 50 * 8194 / 44100, which is bin 9.
    EXPECT_EQ(spectrum.GetValue(0, band), topHz * 8194 / 44100) << band;
  }
}

TEST(Spectrum, FramesAreFoundByTimeAndSubtractedWhereBothExist) {
  DrawnSpectrum spectrum(4, [](int frame, int) { return frame; });
  // Just before 300 ms the value still comes from frame 2, while GetFrameAt reports 300 for the
  // same time. At 400 ms the four frames are over.
  EXPECT_EQ(spectrum->GetValueAt(299.999, 0), 2.0F);
  EXPECT_EQ(spectrum->GetFrameAt(299.999)->ms, 300.0);
  EXPECT_FALSE(spectrum->GetFrameAt(400));

  // The subtracted spectrum has two frames, so frame 1 becomes 1 - 5 and frame 2 keeps its value.
  spectrum->Subtract(*DrawnSpectrum(2, [](int, int) { return 5; }));
  EXPECT_EQ(spectrum->GetValue(1, 499), -4.0F);
  EXPECT_EQ(spectrum->GetValue(2, 0), 2.0F);
}

TEST(Spectrum, CanBeCopiedByLayoutThenValues) {
  DrawnSpectrum pulses(17, [](int, int) { return 0; });
  pulses->FillTestPattern(TestPattern::pulses);
  SpectrumObj copy;
  // The layout has to come first, as it gives the copy the cells that the values go into.
  copy.CopyLayout(*pulses);
  copy.CopyValues(*pulses);
  EXPECT_EQ(copy.BandLevelDb(16, {400, 409}), 20.0);
  EXPECT_EQ(copy.GetValueAt(1599, 499), 0.0F);
}

TEST(Spectrum, ScansRunToTheBlockThatCrossesTheThreshold) {
  // In tenths, the share of bins 0 to 9 that is loud in each frame.
  const std::vector loud{0, 2, 2, 4, 10, 10, 6, 6, 0, 0, 0};
  // Quiet cells sit exactly at the cell threshold of 0.5 and must not count as loud.
  DrawnSpectrum spectrum(11, [&](int frame, int bin) { return bin < loud[frame] ? 1.0F : 0.5F; });
  const struct {
    double startMs, threshold;
    bool untilAbove, sliding;
    double endMs, meanShare;
    int activeBlocks;
  } cases[] = {{0, 0.5, true, false, 400, 0.2, 0},    {0, 0.5, true, true, 300, 0.2, 0},
               {400, 0.5, false, false, 800, 0.8, 2}, {400, 0.5, true, false, 400, 0.0, 0},
               {600, 0.7, true, false, -1, 0.2, 0},   {600, 0.7, true, true, -1, 0.225, 0},
               {300, 0.0, false, false, 300, 0.7, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const BandActivity found = spectrum->ScanBandActivity(
        {c.startMs, 250, {0, 9.9}, 0.5, c.threshold, c.untilAbove, c.sliding});
    EXPECT_EQ(found.endMs.value_or(-1), c.endMs);
    EXPECT_NEAR(found.meanShare, c.meanShare, 2e-5);
    EXPECT_EQ(found.bandActivityBlocks, c.activeBlocks);
  }
  // As a float, 0.1 is a little more than as a double.
  EXPECT_EQ(DrawnSpectrum(1, [](int, int) { return 0.1F; })->BandShareAbove(0, 0.1, {0, 9}), 1.0);
}

TEST(Spectrum, MeanLevelsCountTheFramesAskedFor) {
  DrawnSpectrum spectrum(3, [](int frame, int) { return frame == 2 ? 0.00099F : 0.0F; });
  const FrequencyBand band{10, 400};
  // Decibels are averaged per frame with 0.00001 added to the level: frame 1 gives -100 and frame
  // 2 gives -60. A length of 400 ms reaches past the end but still divides by four, hence -160 / 4
  // = -40.
  for (const auto& [lengthMs, db] : {std::pair(100, -100.0), {200, -80.0}, {400, -40.0}}) {
    EXPECT_NEAR(spectrum->BandMeanLevel(100, lengthMs, band, LevelScale::decibels), db, 1e-5);
    EXPECT_NEAR(BandLevels(*spectrum, band, LevelScale::decibels).MeanLevel(100, lengthMs), db,
                1e-5);
  }
  EXPECT_NEAR(spectrum->BandMeanLevel(0, 300, band, LevelScale::linear), 0.00033, 1e-9);
  // A start beyond the last frame gives 0, even on the decibel scale.
  EXPECT_EQ(spectrum->BandMeanLevel(300, 100, band, LevelScale::decibels), 0.0);
}

TEST(Spectrum, OpposedSlopesMakeFramesDifferMore) {
  // Frames differ by 1 in every bin; an odd frame also slopes the other way than an even one.
  DrawnSpectrum spectrum(
      4, [](int frame, int bin) { return (bin + frame) % 2 + (frame == 2 ? 1 : 0); });
  const FrequencyBand band{1, 37};
  // Frames 0 and 1 differ by 1 in level and by 2 in slope, 3 together. Frame 2 has the same slopes
  // as frame 0 and differs by 1, so a limit of 2.99 passes over frame 1 and finds frame 2.
  EXPECT_EQ(spectrum->FindSimilarFrame(0, 1, 2, 3.01, band), 1);
  EXPECT_EQ(spectrum->FindSimilarFrame(0, 1, 2, 2.99, band), 2);
  EXPECT_EQ(spectrum->FindSimilarFrame(0, 1, 2, 0.99, band), std::nullopt);
  EXPECT_EQ(spectrum->FindSimilarFrame(0, 1, 1, 2.99, band), std::nullopt);
  // Bin 0 has no lower neighbour to slope from, so the two bins average (1 + 3) / 2 = 2.
  EXPECT_EQ(spectrum->FindSimilarFrame(0, 1, 1, 2.01, {0, 1}), 1);

  EXPECT_TRUE(spectrum->IsSteady(0, 1, 2.01, band));
  EXPECT_FALSE(spectrum->IsSteady(0, 1, 1.99, band));
  EXPECT_TRUE(spectrum->IsSteady(0, 2, 0.26, band));
  EXPECT_FALSE(spectrum->IsSteady(0, 2, 0.24, band));
  EXPECT_FALSE(spectrum->IsSteady(1, 2, 100, band));
}

TEST(Spectrum, StatisticsOfASilentAndARippledFrame) {
  DrawnSpectrum spectrum(2, [](int frame, int bin) { return frame == 0 ? 0.0 : bin % 2 ? 4 : 1; });
  const SpectrumStatistics statistics = spectrum->ComputeStatistics();
  EXPECT_DOUBLE_EQ(statistics.meanLevel, 1.25);
  EXPECT_DOUBLE_EQ(statistics.maxLevel, 4.0);
  EXPECT_DOUBLE_EQ(statistics.percentAboveMean, 25.0);
  EXPECT_DOUBLE_EQ(statistics.percentAboveFloor, 50.0);
  // Of the 1000 cells, 250 hold 4 and 250 hold 1, so the squares add up to 4250. The divisor is
  // one less than the number of cells.
  EXPECT_NEAR(statistics.levelDeviation, std::sqrt((4250 - 1000 * 1.25 * 1.25) / 999), 1e-12);
  EXPECT_NEAR(statistics.meanCentroid, 125.0, 1e-12);
  EXPECT_NEAR(statistics.centroidDeviation, 250 / std::sqrt(2.0), 1e-12);
  // The rippled frame has a geometric mean of 2 and an arithmetic mean of 2.5, so its flatness is
  // 0.8. The silent frame counts as 0 and halves it.
  EXPECT_NEAR(statistics.meanFlatness, 0.4, 1e-12);

  const Range secondFrame[] = {{100, 200}};
  EXPECT_EQ(spectrum->SegmentStatistics(secondFrame).at(0).meanLevel, 2.5);
}

// Stored statistics were rounded this way; the mean of all cells would end in ...0353.
TEST(Spectrum, MeanLevelIsTheMeanOfTheFramesMeans) {
  DrawnSpectrum spectrum(2, [](int frame, int bin) { return 0.3 * (frame + 1) + bin % 7 * 0.013; });
  EXPECT_EQ(spectrum->ComputeStatistics().meanLevel, 0.4888439989984036);
}

TEST(Spectrum, StepsDivideTheBeat) {
  const SignalObj signal = monoSignal({}, 22050);
  // At 120 beats per minute a beat is 11025 samples, and an eighth of it is the step of 1378.125.
  EXPECT_DOUBLE_EQ(SpectrumObj(signal, 2048, WindowType::none).OverlapForTempo(120),
                   1 - 1378.125 / 2048);
  EXPECT_EQ(SpectrumObj(signal, 32768, WindowType::none).OverlapForTempo(120), 0.5);
}

TEST(Semitone, CountsFromTheLowestA) {
  for (const auto& [hz, semitone] :
       {std::pair(27.5, 0), {55, 12}, {440, 48}, {50, 10}, {1500, 69}, {26, -1}, {20, -6}}) {
    EXPECT_EQ(freqToSemitone(hz), semitone) << hz;
  }
}

}  // namespace
}  // namespace velmora
