/*
 * Scores how much a song repeats itself by sorting its bars into groups and rewarding large ones.
 * Equal bars are grouped first, then those groups are joined when they differ by at most one
 * onset, and the resulting sizes go into the scoring formula. That formula takes plain sizes, so
 * other ways of grouping can share it.
 */
#include "analysis/rhythm/repetition_score.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace velmora {
namespace {

struct BarGroup {
  BarOnsets bar;
  int size = 0;
};

template <typename Belongs>
void joinGroup(std::vector<BarGroup>& groups, const BarGroup& joining, Belongs belongs) {
  // The first fitting group takes the bar, and its own pattern never changes, so groups cannot
  // drift as they grow.
  const auto group = std::ranges::find_if(
      groups, [&](const BarGroup& g) { return std::invoke(belongs, g.bar, joining.bar); });
  if (group == groups.end()) {
    groups.push_back(joining);
  } else {
    group->size += joining.size;
  }
}

}  // namespace

double scoreBarGroups(std::span<const double> groupSizes, int barCount, int minGroupSize) {
  constexpr double kSizeWeight = 0.8;
  constexpr double kPercentWeight = 0.2;

  double grouped = 0.0;
  double frequent = 0.0;
  for (const double size : groupSizes) {
    grouped += size;
    if (size >= minGroupSize) frequent += size;
  }
  double sizeSquares = 0.0;
  double percentSquares = 0.0;
  for (const double size : groupSizes) {
    // Without groups this loop does not run, so the zero total is never a divisor.
    const double percent = 100.0 * size / grouped;
    sizeSquares += size * size;
    percentSquares += percent * percent;
  }
  const double score = kSizeWeight * sizeSquares + kPercentWeight * percentSquares;
  // Sizes 3 and 1 of 4 bars, with a minimum of 2, give 0.8 * 10 + 0.2 * 6250 = 1258, times 4/4 and
  // 3/4: 943.5.
  return barCount == 0 ? score : score * (grouped / barCount) * (frequent / barCount);
}

int frequentGroupSize(int barCount, double rhythmTolerance) {
  constexpr double kSlightMismatch = 0.5;
  constexpr int kBarsPerLooseMember = 18;
  constexpr int kBarsPerStrictMember = 36;

  // For 72 bars the loose minimum is 4 and the strict one is 2.
  if (rhythmTolerance > kSlightMismatch) return barCount / kBarsPerLooseMember;
  if (rhythmTolerance < kSlightMismatch) return barCount / kBarsPerStrictMember;
  return 0;
}

double repetitionScore(std::span<const BarOnsets> bars) {
  std::vector<BarGroup> exact;
  for (const BarOnsets& bar : bars) {
    // Empty bars join no group but still count in the bar total, which lowers the score.
    if (!bar.IsEmpty()) joinGroup(exact, {bar, 1}, std::equal_to());
  }

  // The most frequent pattern speaks for those that differ from it by one onset.
  std::ranges::stable_sort(exact, std::greater(), &BarGroup::size);
  std::vector<BarGroup> loose;
  for (const BarGroup& group : exact) joinGroup(loose, group, &BarOnsets::DiffersByAtMostOneOnset);

  std::vector<double> sizes(loose.size());
  std::ranges::transform(loose, sizes.begin(), &BarGroup::size);
  const int barCount = static_cast<int>(bars.size());
  return scoreBarGroups(sizes, barCount, frequentGroupSize(barCount, kLooseRhythmTolerance));
}

}  // namespace velmora
