/*
 * Converts a bar between its grid of levels and two bit masks, keeping only whether each low or
 * high cell has an onset.
 */
#include "analysis/rhythm/bar_onsets.h"

namespace velmora {

BarOnsets BarOnsets::Of(const ProfileStats& pattern) {
  BarOnsets bar;
  // Columns past the bar's beats are dropped: 3 beats fill bits 0 to 11 only.
  for (int column = 0; column < pattern.UsedColumns(); ++column) {
    if (pattern.GetCell(column, ProfileStats::kLowRow) > 0.0) bar.low |= 1U << column;
    if (pattern.GetCell(column, ProfileStats::kHighRow) > 0.0) bar.high |= 1U << column;
  }
  return bar;
}

ProfileStats BarOnsets::ToPattern() const {
  ProfileStats pattern;
  for (int column = 0; column < ProfileStats::kColumns; ++column) {
    if ((low >> column & 1U) != 0) pattern.SetCell(column, ProfileStats::kLowRow, 1.0, 1.0);
    if ((high >> column & 1U) != 0) pattern.SetCell(column, ProfileStats::kHighRow, 1.0, 1.0);
  }
  return pattern;
}

}  // namespace velmora
