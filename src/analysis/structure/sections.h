#pragma once

#include <string>

#include "analysis/signal/signal_obj.h"

namespace velmora {

// How a song alternates between calm and activity in the presence band around 2.3 kHz. Shares are
// those of a band's spectrogram cells that are loud.
struct SectionResults {
  double segmentMaxShare = 0.0;      // Of the most active section.
  double segmentLoudFraction = 0.0;  // The part of the song that lies in active sections.
  double bandActivityMean = 0.0;     // The mean share within those.
  double presenceShare = 0.0;        // Of the whole song.
  double broadbandShare = 0.0;       // Of the whole song from 30 Hz to 5 kHz.
  std::string segmentLetters;        // The song's form, as `encodeSegments` spells it.
};

SectionResults findSections(const SignalObj& song);

}  // namespace velmora
