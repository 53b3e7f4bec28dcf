#pragma once

#include <array>
#include <span>

namespace velmora {

// Twelve chords and intervals with the harmonics of their notes: the minor and the major triad in
// three positions each, then the thirds, sixths, fifth and fourth.
struct IntervalPatternTable {
  static constexpr int kRowCount = 12;
  static constexpr int kMaxLength = 13;
  using Shares = std::array<float, kRowCount>;

  // The semitones from each pitch of a pattern to the next.
  static std::span<const int> Steps(int row);
  // The most steps of the pattern that can be followed among these rising semitones.
  static int MatchRow(int row, std::span<const int> semitones);

  static double Mean(const Shares& shares);
  static double MinorMean(const Shares& shares);
  static double MajorMean(const Shares& shares);
};

using IntervalShares = IntervalPatternTable::Shares;

}  // namespace velmora
