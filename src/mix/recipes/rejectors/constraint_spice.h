#pragma once

#include <optional>

#include "mix/recipes/rejectors/share_keeper.h"

namespace velmora {

// What share of a mix must, or may, match an expression.
struct ConstraintEntry {
  ExprPtr constraint;
  ShareSetting shares;
};

// Its counts are its own, because the states of a pooled run live side by side.
class ConstraintRejector final : public SongRejector {
 public:
  ConstraintRejector(const SpiceRun& run, const ConstraintEntry& entry)
      : run_(run), entry_(entry), keeper_(entry.shares.cutoff) {}

  Rejection reject(MixState& state, const Song& candidate) override;
  std::wstring_view getName() const override { return L"ConstraintRejector"; }

 private:
  ShareLimits currentLimits() const;

  SpiceRun run_;
  const ConstraintEntry& entry_;
  ShareKeeper keeper_;
};

class ConstraintSpice final : public RejectorSpice {
 public:
  bool init(const SpiceElement& element) override;
  bool install(const SpiceRun& run, MixState& state, StateRole role) override;

 private:
  std::optional<ConstraintEntry> entry_;
};

}  // namespace velmora
