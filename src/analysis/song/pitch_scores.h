#pragma once

#include <span>

#include "analysis/spectral/peak_track_obj.h"

// Scores of how a song's tonal energy is spread over the semitones. `stepMs` is the step of the
// spectrum that the tracks come from.

namespace velmora {

// The weight of the three neighbouring semitones from 120 to 700 Hz that sound longest; 0 when no
// three neighbours sound.
double triadScoreOf(std::span<const PeakTrack> tracks, double stepMs, double songMs);

// The weight of the two semitones from 80 to 1500 Hz that sound longest; 0 when there are not two.
double pitchPairScoreOf(std::span<const PeakTrack> tracks, double stepMs, double songMs);

}  // namespace velmora
