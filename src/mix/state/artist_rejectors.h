#pragma once

#include "mix/state/mix_state.h"

namespace velmora {

// Defers a song whose artist was heard within the gap.
class DuplicateArtistRejector final : public SongRejector {
 public:
  explicit DuplicateArtistRejector(MixSize gap) : gap_(gap) {}

  Rejection reject(MixState& state, const Song& candidate) override;
  std::wstring_view getName() const override { return L"DuplicateArtistRejector"; }

 private:
  MixSize gap_;
};

// Defers an artist who is among the artists that end the mix so far.
class DuplicateArtistProfileRejector final : public ProfileRejector {
 public:
  Rejection reject(ProfileMixState& state, const MixItem& candidate) override;
  std::wstring_view getName() const override { return L"DuplicateArtistProfileRejector"; }
};

// Adds nothing for a gap that is not above 0.
void addDuplicateArtistRejector(MixState& state, MixSize gap);
void addDuplicateArtistProfileRejector(ProfileMixState& state);

}  // namespace velmora
