/*
 * Follows spectral peaks from cells to tracks to summaries. FramePeaks picks the peaks of each
 * frame, PeakTrackObj links them across frames within a relative tolerance, and the tracks then
 * yield statistics, notes and matches with interval patterns. Most cases use drawn spectra with
 * frames of 100 ms and bins 1 Hz apart, so that bins read as frequencies and frame counts as
 * durations.
 */
#include "analysis/spectral/peak_track_obj.h"

#include <gmock/gmock.h>

#include "analysis/spectral/lpc_obj.h"
#include "drawn_spectrum.h"

namespace velmora {
namespace {

using PeaksByFrame = std::vector<std::vector<int>>;

// Each track as "first Hz-last Hz/ms".
std::string describeTracks(const PeaksByFrame& peaks, int maxGap = 0) {
  // The tolerance of 0.03 is relative: from 440 Hz a track may move by up to 13.2 Hz per link.
  const PeakTrackObj tracker(FramePeaks(*DrawnSpectrum(peaks), 0.5F), 0.03F, maxGap);
  std::ostringstream text;
  for (const PeakTrack& track : tracker.tracks()) {
    text << track.freq << '-' << track.lastFreq << '/' << track.durationMs << ' ';
  }
  return text.str();
}

TEST(PeakTracks, PeaksStandClearOfTheirNeighboursAndTheEdges) {
  // Equal peaks one or two bins apart cancel each other, three apart both stand. Of the 500 bins,
  // 2 and 495 pass while 1 and 496 are too close to the edges.
  EXPECT_EQ(describeTracks({{1, 50, 51, 60, 62, 496}}), "");
  EXPECT_EQ(describeTracks({{2, 50, 53, 495}}), "2-2/100 50-50/100 53-53/100 495-495/100 ");

  // The top lies between bins at 20.25. The level is interpolated to 9, up from 8.9375 in bin 20,
  // but the frequency stays that of the bin.
  DrawnSpectrum parabola(1, [](int, int bin) { return 9 - (bin - 20.25) * (bin - 20.25); });
  const PeakTrackObj tracker = parabola->BuildPeakTracks(1, 0.03F);
  EXPECT_EQ(tracker.tracks()[0].level, 9.0F);
  EXPECT_EQ(tracker.tracks()[0].freq, 20.0F);
}

TEST(PeakTracks, PeaksPickedOnTheWayAreThoseOfTheWholeMatrix) {
  const SignalObj signal = monoSignal(noiseSamples(9000, 3000), 22050);
  const auto check = [](auto&& analyser, float lowThreshold, float threshold) {
    const auto levelsOf = [](const PeakTrackObj& tracker) {
      std::vector<std::pair<float, float>> levels;
      for (const PeakTrack& track : tracker.tracks())
        levels.emplace_back(track.time, track.meanLevel);
      return levels;
    };
    analyser.Compute(0.5);
    const auto expected = levelsOf(analyser.BuildPeakTracks(threshold, 0.04F));
    const FramePeaks peaks = analyser.PickPeaks(0.5, lowThreshold);
    EXPECT_GT(expected.size(), 10U);
    // The low threshold must let extra peaks through, or the next check would pass even if Above
    // did nothing.
    EXPECT_NE(levelsOf({peaks, 0.04F}), expected);
    EXPECT_EQ(levelsOf({peaks.Above(threshold), 0.04F}), expected);
  };
  check(SpectrumObj(signal, 512, WindowType::hamming), 0.005F, 0.012F);
  LpcObj lpc;
  lpc.SetSignal(signal);
  check(lpc, 0.002F, 0.004F);
}

TEST(PeakTracks, LinkToTheNearestFreePeakWithinTolerance) {
  EXPECT_EQ(describeTracks({{440}, {452}, {450}}), "440-450/300 ");
  EXPECT_EQ(describeTracks({{440}, {454}}), "440-440/100 454-454/100 ");
  // Both peaks are 5 Hz away, and the lower one wins the tie.
  EXPECT_EQ(describeTracks({{440}, {435, 445}}), "440-435/200 445-445/100 ");
  // The track from 436 chooses first and takes 440, so the one from 440 has to go on to 450.
  EXPECT_EQ(describeTracks({{436, 440}, {440, 450}}), "436-440/200 440-450/200 ");
  EXPECT_EQ(describeTracks({{440}, {}, {440}}), "440-440/100 440-440/100 ");
  // A gap of one frame is bridged and counts towards the duration.
  EXPECT_EQ(describeTracks({{440}, {}, {440}}, 1), "440-440/300 ");
}

TEST(PeakTracks, SummaryCountsTracksLongerThanAFifthOfASecond) {
  const PeakTrackObj tracker =
      DrawnSpectrum({{100, 205, 300}, {102, 205, 300}, {101, 209}, {209}, {}})
          ->BuildPeakTracks(0.5F, 0.03F);
  const TrackSummary summary = tracker.Summarize();
  // Nine peaks in half a second make 18. The tracks from 100 and 205 last 300 and 400 ms and
  // count; the one at 300 lasts exactly 200 ms and does not. Their spans of 2 and 4 Hz average 3.
  EXPECT_FLOAT_EQ(summary.peaksPerSecond, 18);
  EXPECT_FLOAT_EQ(summary.tracksPerSecond, 4);
  EXPECT_FLOAT_EQ(summary.meanTrackMs, 350);
  EXPECT_FLOAT_EQ(summary.harmonicShare, 0.5);
  EXPECT_FLOAT_EQ(summary.meanTrackSpan, 3);
  // The track from 205 has the frequencies 205, 205, 209 and 209, whose mean is 207.
  EXPECT_EQ(tracker.NoteEvents(200, {150, 400}).at(0).meanFreq, 207);

  EXPECT_EQ(DrawnSpectrum(PeaksByFrame())->BuildPeakTracks(0, 0).Summarize().peaksPerSecond, 0);
}

TEST(IntervalPatterns, MatchTheNotesThatFitAnyPartOfARow) {
  for (int row = 0; row < IntervalPatternTable::kRowCount; ++row) {
    const auto match = [row](std::vector<int> notes) {
      return IntervalPatternTable::MatchRow(row, notes);
    };
    EXPECT_EQ(match({40}), 0);
    EXPECT_EQ(match({40, 44, 47}), 2);
    EXPECT_EQ(match({40, 44, 47, 52, 127}), 3);
    // Lowering the middle note by a semitone costs row 11 a match, while the other rows still fit
    // it.
    EXPECT_EQ(match({40, 43, 47}), row == 11 ? 1 : 2);
  }
}

TEST(IntervalPatterns, ScanCountsAChordUntilTheNextChange) {
  // A major triad with its octave: five of the thirteen steps of that pattern.
  const std::vector chord{110, 139, 165, 220, 277, 330};
  const auto majorShare = [&](int chordFrames, const std::vector<int>& afterwards) {
    PeaksByFrame peaks(chordFrames, chord);
    // The spectrum is filled up to ten frames, so six frames of chord are a share of 0.6.
    peaks.resize(10, afterwards);
    return DrawnSpectrum(peaks)->BuildPeakTracks(0.5F, 0.03F).ScanIntervalPatterns({110, 330})[3];
  };
  EXPECT_FLOAT_EQ(majorShare(6, {450}), 0.6F * 5 / 13);
  EXPECT_EQ(majorShare(5, {450}), 0);  // Too short to be notes.
  EXPECT_EQ(majorShare(6, {}), 0);     // Empty frames change nothing.
}

}  // namespace
}  // namespace velmora
