#pragma once

#include "mix/recipes/spice.h"

namespace velmora {

enum class GroupType { album = 0, tit1Album = 1, tit1Global = 2 };

// Lets every song pass: a grouping is accepted in a recipe, but does not shape the mix.
class GroupingRejector final : public SongRejector {
 public:
  Rejection reject(MixState&, const Song&) override { return Rejection::none; }
  std::wstring_view getName() const override { return L"GroupingRejector"; }
};

class GroupSpice final : public RejectorSpice {
 public:
  bool init(const SpiceElement& element) override;
  bool install(const SpiceRun& run, MixState& state, StateRole role) override;

  GroupType groupType() const { return groupType_; }

 private:
  GroupType groupType_ = GroupType::tit1Album;
};

}  // namespace velmora
