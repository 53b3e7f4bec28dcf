/*
 * Scores every style by the share of bars that fit it and keeps the best two. Each bar is turned
 * once into a list of rotated copies, which are then compared with each style in turn. The copy
 * with the fewest mismatches decides, and both its rows must keep within the style's tolerances.
 * Init has to supply the styles before DetermineFromRhythm runs.
 */
#include "analysis/rhythm/style_obj.h"

#include <optional>
#include <utility>

#include "core/error.h"

namespace velmora {
namespace {

constexpr int kMaxStyleMismatches = 4;

// A bar in every alignment that is tried against a style, in the order of preference.
struct BarAlignments {
  std::vector<BarOnsets> shifted;
  int steps = 0;
};

// Turns the lowest `steps` bits round as a ring; a `by` of -1 moves one step earlier. With 4
// steps, 1001 moved by 1 becomes 10010, whose overflowing bit comes back as bit 0: 0011.
std::uint32_t rotatedLater(std::uint32_t onsets, int by, int steps) {
  const std::uint64_t moved = std::uint64_t{onsets} << (by + steps) % steps;
  return static_cast<std::uint32_t>((moved | moved >> steps) & ((std::uint64_t{1} << steps) - 1));
}

BarAlignments alignmentsOf(const ProfileStats& pattern) {
  const BarOnsets bar = BarOnsets::Of(pattern);
  const int steps = pattern.UsedColumns();
  std::vector<BarOnsets> shifted;
  for (int shift = 0; shift < steps; ++shift) {
    // Offset 0 comes first because closestFit keeps the earlier of equal alignments.
    for (const int highOffset : {0, -1, 1}) {
      shifted.push_back(
          {rotatedLater(bar.low, shift, steps), rotatedLater(bar.high, shift + highOffset, steps)});
    }
  }
  return {std::move(shifted), steps};
}

// Empty for a bar without steps, which then counts as not fitting.
std::optional<RowMismatches> closestFit(const StyleEntry& style, const BarAlignments& bar) {
  std::optional<RowMismatches> closest;
  for (const BarOnsets& onsets : bar.shifted) {
    const RowMismatches mismatches = style.Compare(onsets, bar.steps);
    if (!closest || mismatches.Total() < closest->Total()) closest = mismatches;
  }
  return closest;
}

// The bars that fit the style, one with n mismatches counting 1 / (n + 1).
double countFittingBars(const StyleEntry& style, const std::vector<BarAlignments>& bars) {
  const RowMismatches allowed = {style.GetRowTolerance(ProfileStats::kLowRow),
                                 style.GetRowTolerance(ProfileStats::kHighRow)};
  if (allowed.Total() > kMaxStyleMismatches) {
    throw KestravError("Programming error: StyleObj::DetermineFromRhythm");
  }
  double count = 0.0;
  for (const BarAlignments& bar : bars) {
    const auto fit = closestFit(style, bar);
    if (fit && fit->low <= allowed.low && fit->high <= allowed.high) {
      count += 1.0 / (fit->Total() + 1);
    }
  }
  return count;
}

}  // namespace

void StyleObj::Init(std::vector<StyleEntry> styles) {
  if (styles_.empty()) styles_ = std::move(styles);
}

void StyleObj::DetermineFromRhythm(const RhythmObj& rhythm) {
  if (styles_.empty()) throw KestravError("Programming error: call StyleObj:Init() first");
  // Cleared before the early return, so that a song without bars does not report the previous
  // song's style.
  best_ = second_ = StyleResult();

  std::vector<BarAlignments> bars;
  for (const ProfileStats& pattern : rhythm.GetPatterns()) bars.push_back(alignmentsOf(pattern));
  if (bars.empty()) return;

  for (const StyleEntry& style : styles_) {
    const double score = countFittingBars(style, bars) / static_cast<double>(bars.size());
    StyleResult result = {style.GetGenre(), style.GetName(), style.GetId(), score};
    // Strict comparisons let the earlier style win a tie and keep a score of 0 from replacing the
    // default. Scores of 0.5, 0.8 and 0.5 leave the second style best and the first one second.
    if (score > best_.score) {
      second_ = std::exchange(best_, std::move(result));
    } else if (score > second_.score) {
      second_ = std::move(result);
    }
  }
}

}  // namespace velmora
