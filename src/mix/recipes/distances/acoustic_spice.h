#pragma once

#include <optional>

#include "mix/recipes/spice.h"

namespace velmora {

// The distance of the plain mixes, with a style weight of its own.
class AcousticSpice final : public DistanceSpice {
 public:
  bool init(const SpiceElement& element) override;

  SourceDistancePtr distanceForSource(const SpiceRun& run, const MixItem& source) override;
  SongDistancePtr distanceForSeeds(const SpiceRun& run, SongSpan seeds) override;
  SongDistancePtr distanceForSeed(const SpiceRun& run, Song& seed) override;
  bool canBlend() const override { return true; }

 private:
  static constexpr int kDefaultStyle = 20;
  static constexpr int kHighestStyle = 200;

  int styleFor(const SpiceRun& run) const;

  int style_ = kDefaultStyle;
  ExprPtr styleExpression_;
  bool group_ = false;
  // Of the seeds last measured together; it then weighs single seeds too.
  std::optional<Profile> groupProfile_;
};

}  // namespace velmora
