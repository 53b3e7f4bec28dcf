#pragma once

#include <cstdint>

#include "analysis/rhythm/profile_stats.h"

namespace velmora {

// Which sixteenths of a bar hold an onset: bit k of a row stands for sixteenth k. This is all that
// the tempo search and the styles need of a `ProfileStats`, and compares in a few instructions.
struct BarOnsets {
  std::uint32_t low = 0;
  std::uint32_t high = 0;

  static BarOnsets Of(const ProfileStats& pattern);
  ProfileStats ToPattern() const;

  bool IsEmpty() const { return (low | high) == 0; }
  bool DiffersByAtMostOneOnset(const BarOnsets& other) const {
    const std::uint64_t differing = std::uint64_t{high ^ other.high} << 32 | (low ^ other.low);
    return (differing & (differing - 1)) == 0;
  }

  bool operator==(const BarOnsets&) const = default;
};

}  // namespace velmora
