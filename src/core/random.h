#pragma once

#include <cstdint>

// The process-wide random generator: the same sequence for a seed in every build, and safe to call
// from any thread. It starts as if seeded with 1. Not for secrets.

namespace velmora {

inline constexpr int kRandomMax = 32767;

void seedRandom(std::uint32_t seed);

// 0 to kRandomMax.
int randomNumber();

// randomNumber() / 32768: from 0 up to, but never, 1.
inline double randomUnit() { return randomNumber() / (kRandomMax + 1.0); }

}  // namespace velmora
