/*
 * Picks out the peak tracks whose pitch ends away from where it began, as notes, and counts the
 * runs of such notes that move like chords. The notes keep the order of the tracks, and the
 * counting relies on times that do not fall, since it measures each note against the first of its
 * group.
 */
#include "analysis/song/glides.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "analysis/spectral/semitone.h"

namespace velmora {
namespace {

constexpr int kWidestWobbleSemitones = 2;
constexpr double kChordMs = 150.0;

// A third, fifth or octave up, or the same pitch class an octave lower; or an octave down.
bool isChordStep(int semitones) {
  constexpr std::array kSteps = {3, 4, 7, 12, -9, -8, -5, -12};
  return std::ranges::find(kSteps, semitones) != kSteps.end();
}

}  // namespace

std::vector<GlideNote> collectTrackNotes(std::span<const PeakTrack> tracks, FrequencyBand band,
                                         double minMs, double maxMs) {
  std::vector<GlideNote> glides;
  for (const PeakTrack& track : tracks) {
    if (!track.sustained() || track.durationMs <= minMs || track.durationMs > maxMs) continue;
    if (!band.Encloses(track.freq)) continue;
    const int semitone = freqToSemitone(track.freq);
    // Only the two ends are compared, so a track that swings away and comes back is left out.
    if (std::abs(semitone - freqToSemitone(track.lastFreq)) > kWidestWobbleSemitones) {
      glides.push_back({track.time, semitone});
    }
  }
  return glides;
}

int countChords(std::span<const GlideNote> notes) {
  int chords = 0;
  while (!notes.empty()) {
    const auto sounds = [&](std::size_t i) {
      return i < notes.size() && notes[i].timeMs - notes.front().timeMs < kChordMs;
    };
    std::size_t size = 1;
    while (sounds(size) && isChordStep(notes[size].semitone - notes[size - 1].semitone)) ++size;
    // A note that sounds in time but breaks the pattern spoils the group. Semitones 60, 64, 67 at
    // 0, 50 and 100 ms make one chord; a further 69 at 140 ms is a step of 2, so nothing counts
    // and the next group starts at the 69.
    const bool spoiled = sounds(size);
    if (size > 1 && !spoiled) ++chords;
    notes = notes.subspan(size);
  }
  return chords;
}

}  // namespace velmora
