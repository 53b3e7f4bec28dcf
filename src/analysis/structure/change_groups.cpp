/*
 * Turns the changes of single bands into two scores and a list of segments. The changes are sorted
 * once, and everything after works on shrinking views of that array: first their number within a
 * second of each half-second step is counted, then the densest step of each crowded stretch claims
 * its changes as a group. The scores relate the number and size of changes to the bands scanned
 * and the length of the song.
 */
#include "analysis/structure/change_groups.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

namespace velmora {
namespace {

using Changes = std::span<const BandChange>;

constexpr double kShortestScoredSongMs = 10000.0;
constexpr double kDensityStepMs = 500.0;
constexpr double kGroupReachMs = 1000.0;
constexpr double kGroupSearchMs = 2000.0;
constexpr std::size_t kLeastGroupSize = 36;
constexpr double kShortestGroupSegmentMs = 9000.0;

struct ChangeDensity {
  double timeMs;
  std::size_t count;
};

template <typename Record>
std::span<const Record> skipBefore(std::span<const Record> records, double ms) {
  // Drops only the leading records, up to the first that is late enough. Of changes at 90200 and
  // 60000 ms, in that order, both stay for `ms` = 70000.
  return {std::ranges::find_if(records, [ms](const Record& r) { return r.timeMs >= ms; }),
          records.end()};
}

// The leading changes that lie no later than a second after `ms`.
Changes withinReachOf(Changes changes, double ms) {
  const auto beyond = [ms](const BandChange& c) { return c.timeMs > ms + kGroupReachMs; };
  return {changes.begin(), std::ranges::find_if(changes, beyond)};
}

std::vector<ChangeDensity> measureDensities(Changes changes, double songMs) {
  std::vector<ChangeDensity> densities;
  for (int step = 0; step * kDensityStepMs < songMs - kGroupReachMs; ++step) {
    const double ms = step * kDensityStepMs;
    changes = skipBefore(changes, ms);
    const std::size_t count = withinReachOf(changes, ms).size();
    if (count > 0) densities.push_back({ms, count});
  }
  return densities;
}

// The time that most changes in a row share. A run's first change counts only in the first run,
// and the last run is never judged.
double groupTimeOf(Changes group) {
  double groupMs = group.front().timeMs;
  double runMs = groupMs;
  int longestRun = 0;
  int run = 0;
  for (const BandChange& change : group) {
    if (change.timeMs == runMs) {
      ++run;
      continue;
    }
    // A later run must count more than the longest so far, so a tie keeps the earlier choice. For
    // times 90, 90, 85, 85, 85, 80 both judged runs count 2, and the result is 90.
    if (run > longestRun) {
      longestRun = run;
      groupMs = runMs;
    }
    runMs = change.timeMs;
    run = 0;
  }
  return groupMs;
}

// A segment for each dense group of changes, reaching back to the group before.
SegmentList<GroupSegment> gatherGroups(Changes changes, std::span<const ChangeDensity> densities) {
  SegmentList<GroupSegment> groups;
  double previousEndMs = 0.0;
  while (!densities.empty()) {
    if (densities.front().count < kLeastGroupSize) {
      densities = densities.subspan(1);
      continue;
    }
    const auto later = skipBefore(densities, densities.front().timeMs + kGroupSearchMs);
    // The range holds at least the front entry, and of equal counts the first wins.
    const auto densest =
        std::ranges::max_element(densities.begin(), later.begin(), {}, &ChangeDensity::count);
    changes = skipBefore(changes, densest->timeMs);
    const Changes members = withinReachOf(changes, densest->timeMs);
    if (members.empty()) break;

    GroupSegment& group = groups.emplace_back();
    for (const BandChange& change : members) {
      // A band that changes more than once keeps just the last diff visited, while `level` and
      // `eventCount` take in all of them. Diffs are positive both ways, so rises and falls do not
      // cancel out.
      group.profile[change.band] = change.diff;
      group.level += change.diff;
      ++group.eventCount;
    }
    // The exchange hands over the old end as this start and stores the new end, so segments adjoin
    // and the first begins at 0.
    group.startMs = std::exchange(previousEndMs, groupTimeOf(members));
    group.lengthMs = previousEndMs - group.startMs;

    changes = changes.subspan(members.size());
    if (changes.empty()) break;
    densities = skipBefore(later, changes.front().timeMs);
  }
  return groups;
}

double bandChangeScoreOf(const BandChanges& found, double songMs) {
  if (found.changes.empty()) return 0.0;
  std::array<int, GroupSegment::kBands> changesInBand{};
  double diffSum = 0.0;
  for (const BandChange& change : found.changes) {
    ++changesInBand[change.band];
    diffSum += change.diff;
  }
  const int minutes = static_cast<int>(songMs * (1.0 / 60000));
  // The minutes are cut to a whole number: in a song of 210 s they are 3, so a band is active from
  // its fourth change on.
  const auto activeBands = std::ranges::count_if(changesInBand, [&](int n) { return n > minutes; });
  const double fiveSecondSlots = std::trunc(found.scannedBands * songMs * 0.0002);
  const auto changes = static_cast<double>(found.changes.size());
  // In this order, for the roundings that stored analyses hold.
  return static_cast<double>(activeBands) * (changes / fiveSecondSlots) * (diffSum / changes);
}

}  // namespace

ChangeGroupResults scoreBandChanges(BandChanges found, double songMs) {
  constexpr double kTypicalDiffDb = 5.0;
  constexpr double kGroupScoreScale = 10000.0;

  // Latest first, although the walks below suit the other order: they then take all changes for one
  // group. Stored analyses rely on it.
  std::ranges::stable_sort(found.changes, std::greater(), &BandChange::timeMs);
  ChangeGroupResults results;
  results.bandChangeScore = bandChangeScoreOf(found, songMs);
  results.groups = gatherGroups(found.changes, measureDensities(found.changes, songMs));

  // Summed before the short groups are erased: their changes still count in the score, but not in
  // its number of groups.
  double groupedDiff = 0.0;
  int groupedChanges = 0;
  for (const GroupSegment& group : results.groups) {
    groupedDiff += group.level;
    groupedChanges += group.eventCount;
  }
  std::erase_if(results.groups,
                [](const GroupSegment& g) { return g.lengthMs < kShortestGroupSegmentMs; });

  // A divisor below, so `songMs` must be at least 10000, as findChangeGroups ensures. For 95 s it
  // is 9; with 300 scanned bands and one kept group of 40 changes totalling 240 dB, the score is
  // 240 / 13500 * 40 / 2700 * 1 / 9 * 10000, or about 0.29.
  const double tenSeconds = std::trunc(songMs * 0.0001);
  const double slots = tenSeconds * found.scannedBands;
  results.changeGroupScore = groupedDiff / (slots * kTypicalDiffDb) * (groupedChanges / slots) *
                             (static_cast<double>(results.groups.size()) / tenSeconds) *
                             kGroupScoreScale;
  return results;
}

ChangeGroupResults findChangeGroups(const SignalObj& song) {
  if (song.lengthMs() < kShortestScoredSongMs) return {};
  return scoreBandChanges(findBandChanges(song), song.lengthMs());
}

}  // namespace velmora
