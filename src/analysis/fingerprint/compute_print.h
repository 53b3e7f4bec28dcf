#pragma once

#include <array>
#include <optional>

#include "analysis/signal/signal_obj.h"

namespace velmora {

inline constexpr int kPrintRows = 7;
inline constexpr int kPrintBands = 40;
inline constexpr int kPitchKeyCount = 4;

// The strongest spectral shapes of a song, row after row; each row is a unit vector over the bands.
using PrintValues = std::array<double, kPrintRows * kPrintBands>;
// The semitones with the most sustained tonal energy, best first; 0 where fewer than four sound.
using PitchKeys = std::array<int, kPitchKeyCount>;

struct AcousticPrint {
  PrintValues values{};
  PitchKeys keys{};
};

// How much of a song to decode for its print.
constexpr int getPrintMaxMs() { return 135000; }

// The print of a freshly decoded song, which is prepared in place. None when the song is too short:
// under about 7.4 s of sound. Throws KestravError for a silent or corrupt signal, and
// QuickShutdown.
std::optional<AcousticPrint> computePrint(SignalObj& song);

// The keys of a signal that has been prepared at 44100 Hz.
PitchKeys computePitchKeys(const SignalObj& signal);

}  // namespace velmora
