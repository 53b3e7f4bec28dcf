/*
 * Runs the tempo search on synthesized drum tracks, notes and noise, and compares the result with
 * the tempo the samples were built with. Samples become a 22050 Hz signal, which goes through
 * Setup and then Search. Where Search reports that it found nothing, the tests call Fallback
 * before they read the tempo. The remaining tests check onset statistics, the filling of bar
 * patterns and the separate estimates from peaks and notes.
 */
#include "analysis/tempo/tempo_obj.h"

#include <gmock/gmock.h>

#include <bit>

#include "support/drum_track.h"

namespace velmora {
namespace {

// Sixteen steps make one bar, so an x on every fourth step is a hit on each of its four beats.
constexpr std::string_view kEveryBeat = "x...x...x...x...";
constexpr std::string_view kNever = "................";

struct Searched {
  explicit Searched(const Samples& samples) : signal(monoSignal(samples, 22050)) {
    tempo.Setup(signal);
    found = tempo.Search();
  }

  // Declared before tempo, so it is built first and destroyed last, and outlives the object that
  // was set up with it.
  SignalObj signal;
  TempoObj tempo;
  bool found;
};

TEST(Tempo, FindsTheTempoOfClickAndDrumTracks) {
  constexpr std::string_view kRockKick = "x.....x.x.......";
  constexpr std::string_view kFirstAndThird = "x.......x.......";
  // In the last two cases the expected tempo is an octave away: eight hits a bar turn 70 into 140,
  // two hits a bar turn 140 into 70.
  const std::pair<DrumTrack, double> cases[] = {
      {{.bpm = 70, .kick = kEveryBeat, .snare = kNever}, 70},
      {{.bpm = 92, .kick = kRockKick}, 92},
      {{.bpm = 133, .kick = kEveryBeat, .snare = kNever}, 133},
      {{.bpm = 170, .kick = kRockKick}, 170},
      {{.bpm = 70, .kick = kEveryBeat, .snare = kEveryBeat}, 140},  // Slow and dense.
      {{.bpm = 140, .kick = kFirstAndThird, .snare = kNever}, 70},  // Fast and sparse.
  };
  // A copy of each case, because the table is const and the length is set here.
  for (auto [track, expected] : cases) {
    track.seconds = 60;
    const Searched song(drumSamples(track));
    EXPECT_TRUE(song.found);
    EXPECT_NEAR(song.tempo.tempo(), expected, 0.2) << "played at " << track.bpm;
  }
}

// Every 5 BPM: a metronome with a distinct first beat, a backbeat and a rock beat. From 155 BPM the
// rock beat's bars are found two at a time, too fast to be doubled back, so it stops before.
TEST(Tempo, FindsTheTempoOfMetronomesAndDrumBeatsAcrossTheRange) {
  struct Beat {
    std::string_view kick;
    std::string_view snare;
    int fastestBpm;
  };
  const Beat beats[] = {
      {"x...............", "....x...x...x...", 170},
      {"x.......x.......", "....x.......x...", 170},
      {"x.....x.x.......", "....x.......x...", 150},
  };
  for (const Beat& beat : beats) {
    for (int bpm = 70; bpm <= beat.fastestBpm; bpm += 5) {
      const DrumTrack played = {
          .bpm = static_cast<double>(bpm), .seconds = 60, .kick = beat.kick, .snare = beat.snare};
      Searched song(drumSamples(played));
      // A failed search is accepted in this sweep, but the fallback then has to meet the same 0.2
      // BPM.
      if (!song.found) song.tempo.Fallback();
      EXPECT_NEAR(song.tempo.tempo(), bpm, 0.2) << beat.kick << " at " << bpm;
    }
  }
}

TEST(Tempo, WithoutTrebleOnsetsTheFirstThresholdStandsWithNone) {
  const Searched song(
      drumSamples({.bpm = 120, .seconds = 20, .kick = kEveryBeat, .snare = kNever}));
  ASSERT_TRUE(song.found);
  EXPECT_EQ(song.tempo.GetResults().sources.highThreshold, 0.05);
  EXPECT_EQ(song.tempo.BarStatistics().highPerBar, 0.0);
  EXPECT_EQ(song.tempo.highLevel(), 0.0);
}

// Too short for a beat to be tracked, it has the slowest tempo; with no whole bar, its onsets per
// bar are unknown and cannot double that.
TEST(Tempo, AClipShorterThanABarKeepsItsTempo) {
  // At 70 BPM a bar lasts 240 / 70 = 3.4 seconds, so two seconds hold none.
  const Searched song(drumSamples({.bpm = 70, .seconds = 2, .kick = kEveryBeat, .snare = kNever}));
  ASSERT_TRUE(song.found);
  EXPECT_EQ(song.tempo.tempo(), kMinTempo);
  EXPECT_EQ(song.tempo.BarStatistics().lowPerBar, 0.0);
  EXPECT_GT(song.tempo.BarStatistics().lowPerSecond, 0.0);
}

TEST(Tempo, FillsOnePatternForEachBar) {
  Searched song(drumSamples({.bpm = 100, .seconds = 24, .kick = "x.....x.x......."}));
  RhythmObj rhythm;
  song.tempo.FillRhythm(rhythm, FillMode::chosenSources);
  // The patterns and statistics below are read after Release, so they have to outlast it.
  song.tempo.Release();

  // A bar at 100 BPM lasts 2.4 seconds, and 24 / 2.4 = 10.
  ASSERT_EQ(rhythm.GetPatterns().size(), 10);
  const BarOnsets bar = BarOnsets::Of(rhythm.GetPatterns()[5]);
  EXPECT_EQ(std::popcount(bar.low), 3);
  // Only the kick is given above, so these two onsets come from the track's default snare.
  EXPECT_EQ(std::popcount(bar.high), 2);
  EXPECT_NEAR(song.tempo.BarStatistics().lowPerSecond, 3 / 2.4, 0.1);
  EXPECT_NEAR(song.tempo.BarStatistics().highPerSecond, 2 / 2.4, 0.1);
}

TEST(Tempo, SongWithoutBassFallsBackOnTheWaveform) {
  Searched song(drumSamples({.bpm = 90, .kick = kNever, .snare = "x..............."}));
  ASSERT_FALSE(song.found);
  song.tempo.Fallback();
  EXPECT_TRUE(song.tempo.noRhythm());
  EXPECT_NEAR(song.tempo.tempo(), 45, 0.1) << "halved, as its peaks are so few";
  // Asked directly with these arguments, the peaks give the 90 that was played, twice the tempo
  // above.
  EXPECT_NEAR(song.tempo.TempoFromPeaks(60, WindowType::none, 0.5), 90, 0.2);
}

TEST(Tempo, NotesGiveASecondOpinion) {
  std::vector<Samples> notes;
  for (const double hz : {440, 660, 550, 880, 330}) {
    // 13230 samples at 22050 Hz last 0.6 seconds, and one note every 0.6 seconds is 100 BPM.
    notes.push_back(sineSamples(hz, 10000, 13230, 22050));
  }
  const SignalObj signal =
      monoSignal(mixedSamples({joinedSamples(notes), noiseSamples(100, 5 * 13230)}), 22050);
  TempoObj tempo;
  tempo.Setup(signal);
  EXPECT_NEAR(tempo.TempoFromNotes().value_or(0), 100, 2);
}

}  // namespace
}  // namespace velmora
