#pragma once

#include <string_view>

#include "support/signal_builder.h"

namespace velmora {

// One bar of drums, repeated. A row has an 'x' on each of its 16 sixteenths that is played.
struct DrumTrack {
  double bpm = 120.0;
  double seconds = 30.0;
  int rate = 22050;
  std::string_view kick = "x.......x.......";
  std::string_view snare = "....x.......x...";
};

Samples drumSamples(const DrumTrack& track);

// Drums under chords that change every bar and a sliding lead; the second half is louder and
// brighter, and the end fades out. It moves nearly every analysis value off its floor.
Samples bandSamples(const DrumTrack& track);

}  // namespace velmora
