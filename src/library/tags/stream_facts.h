#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

// What the headers of a song file say about its audio. Zero means unknown.
struct StreamFacts {
  int durationMs = 0;
  int bitrate = 0;  // bits per second
  int sampleRate = 0;
  bool stereo = false;
  bool vbr = false;
};

// A figure worked out from a file's own numbers may be absurd; it must still fit.
constexpr int saturatedFact(std::uint64_t value) {
  return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

// Bit rates and durations are derived from each other through whole bytes per millisecond.
inline constexpr int kBitrateOfOneBytePerMs = 8000;

}  // namespace velmora
