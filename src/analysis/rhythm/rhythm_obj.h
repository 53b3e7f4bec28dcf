#pragma once

#include <vector>

#include "analysis/rhythm/profile_stats.h"

namespace velmora {

// The rhythm of a song, bar by bar, and the groups of equal or similar bars derived from it.
// After `Reset`, set the flags, then add the bars.
class RhythmObj {
 public:
  using Patterns = std::vector<ProfileStats>;

  void Reset() { *this = RhythmObj(); }
  void AddPattern(const ProfileStats& pattern);

  // How repetitive the bars are; needs `countExact`. 0 without an onset.
  double Score() const;
  // The squared sizes of the strictly equal groups, times the share of bars in any of them.
  double ExactScore() const;

  // Every bar in order; empty only when nothing is kept or deferred.
  const Patterns& GetPatterns() const { return patterns_; }
  // The bars grouped under `tolerance`, each group's size in its weight.
  const Patterns& GetDistinct();
  // Groups of similar bars that are not neighbours, and those of them that score above the mean.
  const Patterns& GetClusters();
  const Patterns& GetSelected();
  void UpdateAll();

  // The sum of the bars that entered the clusters.
  const ProfileStats& GetTotal() const { return total_; }

  double tolerance = kLooseRhythmTolerance;
  bool keepPatterns = false;
  bool countExact = false;     // Group equal bars as they arrive.
  bool buildClusters = false;  // Cluster bars as they arrive, unless that is deferred.
  bool deferClusters = true;   // Cluster when the clusters are asked for.
  bool deferDistinct = false;  // Group when the groups are asked for.

 private:
  Patterns LoosenedExactGroups() const;
  void UpdateClusters();
  void AddToClusters(ProfileStats pattern);
  void Consolidate();
  void SelectClusters();

  Patterns patterns_;
  Patterns exact_;
  Patterns distinct_;
  Patterns clusters_;
  Patterns selected_;
  ProfileStats total_;
  int patternCount_ = 0;
  bool clustersDone_ = false;
  bool distinctDone_ = false;
};

}  // namespace velmora
