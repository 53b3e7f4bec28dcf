/*
 * Holds each row of a drum style as two bit masks, bit n for sixteenth n, so that comparing a bar
 * takes a few bit operations.
 */
#include "analysis/rhythm/style_entry.h"

#include <bit>

namespace velmora {

void StyleEntry::SetCell(int step, int row, Onset onset) {
  if (!IsRow(row) || step < 0 || step >= ProfileStats::kColumns) return;
  const std::uint32_t bit = 1U << step;
  Row& cells = rows_[row];
  // A required cell sets its bit in both masks, an `either` cell in `allowed` alone, so `required`
  // stays a subset of `allowed`.
  cells.required = onset == Onset::required ? cells.required | bit : cells.required & ~bit;
  cells.allowed = onset == Onset::forbidden ? cells.allowed & ~bit : cells.allowed | bit;
}

int StyleEntry::GetRowTolerance(int row) const { return IsRow(row) ? rows_[row].tolerance : 0; }

void StyleEntry::SetRowTolerance(int row, int mismatches) {
  if (IsRow(row)) rows_[row].tolerance = mismatches;
}

int StyleEntry::Row::Mismatches(std::uint32_t onsets, int steps) const {
  const std::uint64_t compared = (std::uint64_t{1} << steps) - 1;
  // Counts onsets on forbidden steps and required steps left empty: required 0001, allowed 0011
  // and onsets 0110 give 2, for bits 2 and 0.
  return std::popcount(((onsets & ~allowed) | (~onsets & required)) & compared);
}

RowMismatches StyleEntry::Compare(const BarOnsets& bar, int steps) const {
  return {rows_[ProfileStats::kLowRow].Mismatches(bar.low, steps),
          rows_[ProfileStats::kHighRow].Mismatches(bar.high, steps)};
}

}  // namespace velmora
