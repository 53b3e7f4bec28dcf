#pragma once

#include <span>
#include <vector>

#include "analysis/spectral/peak_track_obj.h"

namespace velmora {

struct GlideNote {
  double timeMs = 0.0;
  int semitone = 0;  // Where the glide starts.
};

// The tracks that start inside the band, last more than `minMs` and at most `maxMs`, and end more
// than two semitones from where they began. In time order.
std::vector<GlideNote> collectTrackNotes(std::span<const PeakTrack> tracks, FrequencyBand band,
                                         double minMs, double maxMs);

// The groups of notes within 150 ms that go from one to the next by thirds, fifths and octaves.
int countChords(std::span<const GlideNote> notes);

}  // namespace velmora
