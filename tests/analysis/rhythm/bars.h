/*
 * Builds the bars and rhythms that the tests work on, turning lists of sixteenths into bit masks
 * and masks into numbered patterns.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "analysis/rhythm/bar_onsets.h"
#include "analysis/rhythm/rhythm_obj.h"

namespace velmora {

// A bar with onsets on the listed sixteenths.
inline BarOnsets barWith(std::initializer_list<int> low, std::initializer_list<int> high = {}) {
  BarOnsets bar;
  // Bit n stands for sixteenth n, so {0, 8} gives 0x0101. Repeated steps change nothing.
  for (const int step : low) bar.low |= 1U << step;
  for (const int step : high) bar.high |= 1U << step;
  return bar;
}

inline RhythmObj rhythmOf(const std::vector<BarOnsets>& bars) {
  RhythmObj rhythm;
  rhythm.countExact = true;
  int id = 0;
  for (const BarOnsets& bar : bars) {
    ProfileStats pattern = bar.ToPattern();
    pattern.SetId(++id);
    rhythm.AddPattern(pattern);
  }
  return rhythm;
}

}  // namespace velmora
