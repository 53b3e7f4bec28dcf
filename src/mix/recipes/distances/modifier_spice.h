#pragma once

#include <span>
#include <utility>
#include <vector>

#include "mix/distances/composite_distances.h"
#include "mix/recipes/distances/wrapping_spice.h"

namespace velmora {

// Brings the candidates that meet a condition nearer by a factor; without a condition, all of them.
class ModifierEntry {
 public:
  explicit ModifierEntry(ExprPtr condition) : condition(std::move(condition)) {}
  virtual ~ModifierEntry() = default;

  virtual double factor(const SpiceRun& run, const Song& song) const = 0;

  const ExprPtr condition;
};

using ModifierEntries = std::vector<std::unique_ptr<ModifierEntry>>;

// Divides by the factor of each entry that applies, unless that is 0.
class ModifierDistance final : public DistanceWrapper {
 public:
  ModifierDistance(const SpiceRun& run, const ModifierEntries& entries, SongDistancePtr inner)
      : DistanceWrapper(std::move(inner)), run_(run), entries_(entries) {}

  double distance(const Song& candidate) const override;

 private:
  SpiceRun run_;
  const ModifierEntries& entries_;
};

class ModifierSpice final : public WrappingSpice {
 public:
  bool init(const SpiceElement& element) override;

  // No entry applies to artists and albums.
  SourceDistancePtr distanceForSources(const SpiceRun& run,
                                       std::span<MixItem* const> sources) override {
    return nested_->distanceForSources(run, sources);
  }
  SourceDistancePtr distanceForSource(const SpiceRun& run, const MixItem& source) override {
    return nested_->distanceForSource(run, source);
  }
  // Not when a condition speaks of the seed.
  bool canBlend() const override;

 private:
  void readEntry(const SpiceElement& element, const Attributes& attributes);
  SongDistancePtr wrap(const SpiceRun& run, SongDistancePtr inner) const override;

  ModifierEntries entries_;
};

}  // namespace velmora
