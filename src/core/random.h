#pragma once

#include <cstdint>

// The process-wide random generator: the same sequence for a seed in every build, and safe to call
// from any thread. It starts as if seeded with 1. Not for secrets.

namespace velmora {

inline constexpr int kRandomMax = 32767;

void seedRandom(std::uint32_t seed);

// 0 to kRandomMax.
int randomNumber();

// From 0 to 1, both included.
inline double randomUnit() { return randomNumber() / double{kRandomMax}; }

}  // namespace velmora
