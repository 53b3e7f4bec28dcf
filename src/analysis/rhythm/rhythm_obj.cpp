/*
 * Collects the bars of a song and derives groups from them in two independent ways. One counts
 * equal patterns and then loosens them by the tolerance, which feeds the scores and the distinct
 * list. The other clusters similar bars by blending them, then sharpens and merges the clusters
 * and selects the strongest. Either can run as bars arrive or wait until its result is asked for;
 * results are cached until another bar is added, so the flags must be set before the first bar.
 */
#include "analysis/rhythm/rhythm_obj.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/rhythm/repetition_score.h"

namespace velmora {
namespace {

void addToGroups(RhythmObj::Patterns& groups, const ProfileStats& pattern, double tolerance) {
  if (pattern.IsEmpty()) return;
  const auto group = std::ranges::find_if(
      groups, [&](const ProfileStats& g) { return g.Equals(pattern, tolerance); });
  if (group == groups.end()) {
    groups.push_back(pattern);
  } else {
    // Only whole bars are added to an existing group: a weight of 2.7 adds 2. The group's pattern
    // stays that of its first member.
    group->weight += std::trunc(pattern.weight);
  }
}

}  // namespace

void RhythmObj::AddPattern(const ProfileStats& pattern) {
  if (keepPatterns || deferClusters || deferDistinct) patterns_.push_back(pattern);
  if (countExact && !deferDistinct) addToGroups(exact_, pattern, kStrictRhythmTolerance);
  if (buildClusters && !deferClusters) AddToClusters(pattern);
  distinctDone_ = false;
  clustersDone_ = false;
  ++patternCount_;
}

// The most frequent exact pattern speaks for those within the tolerance of it.
RhythmObj::Patterns RhythmObj::LoosenedExactGroups() const {
  Patterns byFrequency = exact_;
  std::ranges::stable_sort(byFrequency, std::greater(), &ProfileStats::weight);
  Patterns groups;
  for (const ProfileStats& group : byFrequency) addToGroups(groups, group, tolerance);
  return groups;
}

double RhythmObj::Score() const {
  const Patterns groups = LoosenedExactGroups();
  std::vector<double> sizes(groups.size());
  std::ranges::transform(groups, sizes.begin(), &ProfileStats::weight);
  // When no patterns were kept the bar count is 0, and scoreBarGroups then leaves out the share
  // factors.
  return scoreBarGroups(sizes, static_cast<int>(patterns_.size()),
                        frequentGroupSize(patternCount_, tolerance));
}

double RhythmObj::ExactScore() const {
  double grouped = 0.0;
  double squares = 0.0;
  for (const ProfileStats& group : exact_) {
    grouped += group.weight;
    squares += group.weight * group.weight;
  }
  // Groups of 3 and 1 among 5 bars give 10 * 4 / 5 = 8.
  return exact_.empty() ? 0.0 : squares * grouped / patternCount_;
}

const RhythmObj::Patterns& RhythmObj::GetDistinct() {
  if (distinctDone_) return distinct_;
  distinct_ = LoosenedExactGroups();
  // With grouping deferred, AddPattern fills no exact groups, so the kept bars are grouped here in
  // order of arrival.
  if (deferDistinct) {
    for (const ProfileStats& pattern : patterns_) addToGroups(distinct_, pattern, tolerance);
  }
  distinctDone_ = true;
  return distinct_;
}

const RhythmObj::Patterns& RhythmObj::GetClusters() {
  UpdateClusters();
  return clusters_;
}

const RhythmObj::Patterns& RhythmObj::GetSelected() {
  UpdateClusters();
  return selected_;
}

void RhythmObj::UpdateAll() {
  GetDistinct();
  UpdateClusters();
}

void RhythmObj::UpdateClusters() {
  if (clustersDone_) return;
  if (deferClusters) {
    // Deferred clusters are rebuilt from all kept bars, so the earlier clusters and total must go
    // first or bars would count twice.
    clusters_.clear();
    total_.Reset();
    for (const ProfileStats& pattern : patterns_) AddToClusters(pattern);
  }
  Consolidate();
  SelectClusters();
  clustersDone_ = true;
}

// Takes a copy, because its active flag is cleared below while the kept bar must stay unchanged.
void RhythmObj::AddToClusters(ProfileStats pattern) {
  if (pattern.IsEmpty()) return;
  total_.Accumulate(pattern);
  total_.barLengthMs = pattern.barLengthMs;

  bool merged = false;
  for (ProfileStats& cluster : clusters_) {
    // A merged cluster keeps the id of its first bar. Bar 8 therefore cannot join a cluster begun
    // by bar 7, but may join one begun by bar 6.
    const bool follows = cluster.GetId() + 1 == pattern.GetId();
    if (follows || !cluster.Matches(pattern, ProfileStats::Fit::loose)) continue;
    cluster.Merge(pattern);
    pattern.active = false;  // It may join further clusters, but scores in the first only.
    merged = true;
  }
  if (!merged) clusters_.push_back(std::move(pattern));
}

// Sharpens every cluster and merges those that then coincide.
void RhythmObj::Consolidate() {
  for (ProfileStats& cluster : clusters_) {
    // Scaling comes first, so that the fixed limits in Quantize apply to levels relative to the
    // row's largest.
    cluster.Normalize(/*clip=*/true);
    cluster.Quantize();
    cluster.active = true;
  }
  Patterns kept;
  for (ProfileStats& cluster : clusters_) {
    if (!cluster.active) continue;
    for (ProfileStats& other : clusters_) {
      // Clusters are told apart by id alone, so bars need distinct ids; two that share one would
      // never be merged here.
      if (!other.active || other.GetId() == cluster.GetId()) continue;
      if (!cluster.Matches(other, ProfileStats::Fit::tight)) continue;
      cluster.Merge(other);
      // Cleared only after the merge, which adds the score of active records only. An inactive
      // cluster has been absorbed or already kept.
      other.active = false;
    }
    cluster.active = false;
    // Merging can leave levels between the fixed ones, so they are snapped back.
    cluster.Quantize();
    kept.push_back(cluster);
  }
  clusters_ = std::move(kept);
}

void RhythmObj::SelectClusters() {
  selected_.clear();
  double scoreSum = 0.0;
  for (const ProfileStats& cluster : clusters_) scoreSum += cluster.score;
  for (const ProfileStats& cluster : clusters_) {
    const double meanScore = scoreSum / static_cast<double>(clusters_.size());
    // Scores 5, 2 and 2 have a mean of 3, so only the first is selected. A single cluster equals
    // its own mean and is not.
    if (cluster.score > meanScore) selected_.push_back(cluster);
  }
}

}  // namespace velmora
