#pragma once

namespace velmora {

// Enough bins for the semitone of any audible frequency.
inline constexpr int kSemitoneCount = 128;

// The nearest semitone of a positive frequency: 0 is 27.5 Hz, 48 is 440 Hz.
int freqToSemitone(double hz);

}  // namespace velmora
