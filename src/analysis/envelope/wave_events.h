#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Finding attacks in the raw samples of a mono signal.

namespace velmora {

struct WaveEvent {
  double timeMs = 0.0;
  double value = 0.0;  // The attack's largest sample.
};

struct OnsetSettings {
  double onsetRatio = 1.7;    // How much louder it must be after a zero crossing than before.
  double keepFraction = 0.8;  // The least share of the loudest peak that an event must reach.
  int onsetWindowMs = 17;     // The stretch that is compared on each side.
};

struct LobeSettings {
  double lobeFactor = 6.0;   // How many times the envelope a crest must be.
  double lobeRise = 7000.0;  // The least jump from one lobe to the next on the way up to it.
};

// The top of a rising series of positive half-waves.
struct LobeCrest {
  WaveEvent top;
  int largestRise = 0;
};

// The loud onsets, at least 65 ms apart: slow half-waves that begin a much louder stretch.
std::vector<WaveEvent> detectOnsets(std::span<const std::int16_t> samples, int sampleRate,
                                    const OnsetSettings& settings);

// Every crest that is high enough to become an event under some `LobeSettings`.
std::vector<LobeCrest> findLobeCrests(std::span<const std::int16_t> samples, int sampleRate);

// Drops the events below `keepLevel` and those less than `spacingMs` after the last one kept.
void thinEvents(std::vector<WaveEvent>& events, double keepLevel, double spacingMs);

}  // namespace velmora
