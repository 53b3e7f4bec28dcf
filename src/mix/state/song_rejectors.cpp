#include "mix/state/song_rejectors.h"

#include <algorithm>

#include "library/records/song_order.h"
#include "mix/state/artist_rejectors.h"
#include "mix/state/random_rejector.h"

namespace velmora {
namespace {

bool isSameOrTwin(const Song& a, const Song& b) {
  if (&a == &b || isSameTitleAndArtist(a, b)) return true;
  return a.fingerprint() && b.fingerprint() && a.fingerprint()->isSameRecording(*b.fingerprint());
}

Rejection refuseIfAmong(SongSpan songs, const Song& candidate) {
  const auto matches = [&](const Song* song) { return isSameOrTwin(candidate, *song); };
  return std::ranges::any_of(songs, matches) ? Rejection::final : Rejection::none;
}

}  // namespace

Rejection DuplicateSongRejector::reject(MixState& state, const Song& candidate) {
  return refuseIfAmong(state.accepted(), candidate);
}

Rejection SpecificSongRejector::reject(MixState&, const Song& candidate) {
  return refuseIfAmong(songs_, candidate);
}

Rejection ToggledSongRejector::reject(MixState&, const Song& candidate) {
  return enabled && contains(songs_, &candidate) ? Rejection::deferrable : Rejection::none;
}

void addDuplicateSongRejector(MixState& state) { state.addRejector<DuplicateSongRejector>(); }

void addSpecificSongRejector(MixState& state, SongSpan songs) {
  state.addRejector<SpecificSongRejector>(songs);
}

void addDuplicateRejectors(MixState& state, MixSize artistGap) {
  addDuplicateArtistRejector(state, artistGap);
  addDuplicateSongRejector(state);
}

void addStandardRejectors(MixState& state, int variety, MixSize artistGap) {
  addRandomRejector(state, variety);
  addDuplicateRejectors(state, artistGap);
}

}  // namespace velmora
