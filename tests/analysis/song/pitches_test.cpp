/*
 * Feeds hand-made peak tracks and notes to the glide, chord and pitch scores and compares the
 * results with values worked out by hand. hzOf and note build the tracks from semitone numbers, so
 * each case can sit exactly on or just past a limit.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "analysis/song/glides.h"
#include "analysis/song/pitch_scores.h"

namespace velmora {
namespace {

// Semitone 0 is 27.5 Hz and every 12 semitones double it, so 48 is 440 Hz.
float hzOf(int semitone) { return 27.5F * std::pow(2.0F, static_cast<float>(semitone) / 12); }

// The slide moves just the last frequency; the mean stays at the starting pitch.
PeakTrack note(int semitone, double durationMs, float level = 0.1F, int slide = 0) {
  return {.freq = hzOf(semitone),
          .level = level,
          .lastFreq = hzOf(semitone + slide),
          .meanFreq = hzOf(semitone),
          .peakCount = 2,
          .durationMs = durationMs};
}

TEST(Glides, SlideByMoreThanTwoSemitonesWithinTheLimits) {
  // Semitone 49 slides down for exactly 400 ms and passes, as does 52 at 101 ms. The others fail
  // by a slide of exactly 2, a length of 100 or 401 ms, or a pitch of about 156 Hz, below the
  // range.
  const std::vector tracks = {note(48, 200, 1, 2), note(49, 400, 1, -3), note(50, 100, 1, 3),
                              note(51, 401, 1, 3), note(30, 200, 1, 3),  note(52, 101, 1, 3)};
  EXPECT_THAT(collectTrackNotes(tracks, {200, 1700}, 100, 400),
              testing::ElementsAre(testing::FieldsAre(0, 49), testing::FieldsAre(0, 52)));
}

TEST(Glides, ChordsAreCloseNotesAThirdFifthOrOctaveApart) {
  const auto chords = [](const std::vector<GlideNote>& notes) { return countChords(notes); };
  // The 150 ms run from a group's first note: the one at 149 still joins, while the one at 150
  // opens the second group.
  EXPECT_EQ(chords({{0, 40}, {50, 44}, {149, 47}, {150, 41}, {200, 36}}), 2);
  EXPECT_EQ(chords({{0, 40}, {150, 44}}), 0);
  EXPECT_EQ(chords({{0, 40}, {10, 44}, {20, 45}}), 0);
  EXPECT_EQ(chords({{0, 40}, {10, 41}, {20, 48}}), 1) << "the spoiling note starts the next group";
}

TEST(PitchScores, TriadScoreWeighsTheLongestSoundingNeighbours) {
  std::vector tracks = {note(40, 100), note(41, 400), note(50, 900)};
  // Semitones 40 and 41 lack a third neighbour, and the longer track at 50 stands alone, so there
  // is no triad yet.
  EXPECT_EQ(triadScoreOf(tracks, 100, 10000), 0);
  tracks.push_back(note(42, 400));
  // The triad lasts 100, 400 and 400 ms, a mean of 300 with deviations of 200, 100 and 100.
  const double spread = std::sqrt((200 * 200 + 2 * 100 * 100) / 3.0);
  EXPECT_NEAR(triadScoreOf(tracks, 100, 10000), (0.75 * 3000 - spread * 10) / 300 * 25 * 0.3 + 1,
              1e-4);
}

TEST(PitchScores, PitchPairScoreNeedsTwoPitches) {
  std::vector tracks = {note(48, 3000, 0.1F), note(48, 1000, 0.5F), note(75, 9000)};
  // Two tracks at semitone 48 are one pitch, and the long one at 75 does not complete a pair.
  EXPECT_EQ(pitchPairScoreOf(tracks, 100, 10000), 0);
  tracks.insert(tracks.end(), {note(60, 2000, 0.8F), note(55, 2000, 0.4F)});
  EXPECT_NEAR(pitchPairScoreOf(tracks, 100, 10000), 0.5 * 2000 * (0.4 / 2 + 0.2), 1e-4);
}

}  // namespace
}  // namespace velmora
