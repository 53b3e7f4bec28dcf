#pragma once

#include "mix/recipes/rejectors/share_keeper.h"

namespace velmora {

// Holds the share of feed songs within limits, and that of feed artists below the upper one.
class FeedRejector final : public SongRejector, public ProfileRejector {
 public:
  FeedRejector(ShareLimits limits, int cutoff) : limits_(limits), keeper_(cutoff) {}

  Rejection reject(MixState& state, const Song& candidate) override;
  Rejection reject(ProfileMixState& state, const MixItem& candidate) override;
  std::wstring_view getName() const override { return L"FeedRejector"; }

 private:
  ShareLimits limits_;
  ShareKeeper keeper_;
};

// Mixes in the songs of the loaded feeds, while its condition holds.
class FeedSpice final : public SourceSpice, public RejectorSpice {
 public:
  bool init(const SpiceElement& element) override;
  bool attach(Recipe& recipe) override;
  bool prepare(const SpiceRun& run, SongSpan seeds) override;
  bool install(const SpiceRun& run, MixState& state, StateRole role) override;

 private:
  bool takesPart(const SpiceRun& run) const {
    return !condition_ || run.evaluate(*condition_) != 0;
  }

  ExprPtr condition_;
  ShareSetting shares_{Attributes("")};
};

}  // namespace velmora
