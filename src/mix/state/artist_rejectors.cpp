#include "mix/state/artist_rejectors.h"

#include "core/text/no_case.h"
#include "library/records/artist.h"

namespace velmora {
namespace {

bool isSamePerformer(const Artist* a, const Artist* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->serverId == b->serverId && a->serverId > 0 && a->serverId != kCompilationArtistId;
}

bool hasSameIdOrName(const Artist& a, const Artist& b) {
  return (a.serverId != 0 && a.serverId == b.serverId) || equalsNoCase(a.name(), b.name());
}

}  // namespace

Rejection DuplicateArtistRejector::reject(MixState& state, const Song& candidate) {
  // The gap is paced out in steps of the candidate's own size, not of the songs passed over.
  const std::int64_t step = sizeIn(gap_.unit, candidate);
  std::int64_t window = limitInBaseUnits(gap_);
  const Songs& accepted = state.accepted();
  for (auto song = accepted.rbegin(); song != accepted.rend() && window > 0; ++song) {
    if (isSamePerformer((*song)->artist(), candidate.artist())) return Rejection::deferrable;
    window -= step;
  }
  return Rejection::none;
}

Rejection DuplicateArtistProfileRejector::reject(ProfileMixState& state, const MixItem& candidate) {
  const Artist* artist = candidate.getObject<Artist>();
  if (!artist) return Rejection::none;

  const auto& accepted = state.accepted();
  for (std::size_t left = accepted.size(); left > 0; --left) {
    const Artist* earlier = accepted[left - 1]->getObject<Artist>();
    if (!earlier) break;
    if (hasSameIdOrName(*earlier, *artist)) return Rejection::deferrable;
  }
  return Rejection::none;
}

void addDuplicateArtistRejector(MixState& state, MixSize gap) {
  if (gap.amount > 0) state.addRejector<DuplicateArtistRejector>(gap);
}

void addDuplicateArtistProfileRejector(ProfileMixState& state) {
  state.addRejector<DuplicateArtistProfileRejector>();
}

}  // namespace velmora
