/*
 * Runs a mix from its seeds to the accepted songs. The candidates come from an explicit list or
 * from the libraries; they are ranked by distance to a seed and offered to a state, whose
 * rejectors decide. One seed fills the final state directly. Otherwise each seed fills a state of
 * its own, and the songs of these are pooled, shuffled and offered to the final one. The cursor,
 * the ranking and the filter context are shared by the passes, so these must follow one another.
 */
#include "mix/runs/mix_context.h"

#include "core/prefetch.h"
#include "mix/chance.h"
#include "mix/runs/plain_methods.h"
#include "mix/state/song_rejectors.h"

namespace velmora {
namespace {

// A large library lies all over the heap, and a run would spend most of its time waiting for it.
// Each link of song, album and profile is asked for a few songs before the next one is followed.
[[gnu::always_inline]] inline void prefetchAhead(const Songs& songs, std::size_t index) {
  // At index 0 this asks for song 24, the album of song 16 and the profile of song 8. Reading song
  // 16 is cheap by then, as it was asked for eight steps before, and so was the album of song 8.
  constexpr std::size_t kLead = 8;
  if (index + 3 * kLead >= songs.size()) return;
  prefetch(songs[index + 3 * kLead]);
  prefetch(songs[index + 2 * kLead]->album());
  if (const Profile* profile = songs[index + kLead]->album()->getProfile()) prefetch(profile);
}

// Builds new rejectors for each state, so what they count in one does not carry over to another.
MixState makeState(MixMethod& method, StateRole role, const RunSongs& songs,
                   const MixRules& rules) {
  MixState state(rules.size);
  state.protect(songs.protectedSongs);
  method.addRejectors(state, role);
  addDuplicateRejectors(state, rules.artistGap);
  return state;
}

void fillFromPool(MixState& state, Songs pool, SongSpan previous) {
  // Songs of the previous mix that are in the pool again go first, in their old order. With a
  // previous mix of A, B, C and a pool of B, D, A, the order is A, B, then D.
  for (Song* song : previous) {
    if (eraseFirst(pool, song) && !state.tryAdd(*song)) return;
  }
  // The pool is ordered by seed, and unshuffled the first seed's songs would come before those of
  // the others.
  shuffle(pool);
  state.tryAddAll(pool);
}

}  // namespace

void MixContext::makeFilterContext(std::span<const ParamValue> params) {
  const Library* library = libraries.empty() ? nullptr : libraries.front();
  filterContext = std::make_unique<FilterContext>(library, nullptr, params);
}

void MixContext::reset() { libraryIndex_ = songIndex_ = 0; }

Song* MixContext::nextSong() {
  // Explicit candidates take the place of the libraries and are not added to them.
  if (!explicitCandidates.empty()) {
    return songIndex_ < explicitCandidates.size() ? explicitCandidates[songIndex_++] : nullptr;
  }
  for (; libraryIndex_ < libraries.size(); ++libraryIndex_, songIndex_ = 0) {
    const Songs& songs = libraries[libraryIndex_]->songs();
    // Skips empty libraries as well as one that the previous call has used up, and the loop step
    // restarts the song index for the next.
    if (songIndex_ == songs.size()) continue;
    prefetchAhead(songs, songIndex_);
    return songs[songIndex_++];
  }
  return nullptr;
}

Song* MixContext::nextCandidate(const SongSelector* selector) {
  while (Song* song = nextSong()) {
    if (song->isAnalysed() && isSelected(selector, *song)) return song;
  }
  return nullptr;
}

// Counts songs before analysis and selector are checked, so there may be fewer candidates than
// this.
std::size_t MixContext::songCount() const {
  if (!explicitCandidates.empty()) return explicitCandidates.size();
  std::size_t count = 0;
  for (const Library* library : libraries) count += library->songs().size();
  return count;
}

void MixContext::selectByDistance(const SongSelector* selector, const ProfileDistance& distance,
                                  MixState& state) {
  // Lets expressions see the mix as it grows. It is cleared below because the state belongs to the
  // caller and may be gone before the filter context is.
  if (filterContext) filterContext->mix = &state.accepted();
  // Each seed needs a full pass over the candidates, and the pass before has left the cursor at
  // the end.
  reset();
  ranking_.restart(songCount());
  while (Song* song = nextCandidate(selector)) ranking_.add(*song, distance.distance(*song));
  ranking_.offerTo(state);
  if (filterContext) filterContext->mix = nullptr;
}

void MixContext::fillNear(Song& seed, MixState& state, MixMethod& method, const MixRules& rules) {
  selectByDistance(rules.selector, *method.distanceFor(seed), state);
}

Songs MixContext::run(MixMethod& method, const RunSongs& songs, const MixRules& rules) {
  // A single seed keeps the order of its ranking: there is no shuffle, and the previous songs get
  // no precedence.
  if (songs.seeds.size() == 1) {
    MixState mix = makeState(method, StateRole::singleSeed, songs, rules);
    fillNear(*songs.seeds.front(), mix, method, rules);
    return mix.accepted();
  }

  MixState mix = makeState(method, StateRole::pooled, songs, rules);
  Songs pool;
  for (Song* seed : songs.seeds) {
    // Made with the full size rather than a share of it, so that the final state has songs to
    // spare when it turns some away. A song near two seeds can enter the pool twice.
    MixState nearSeed = makeState(method, StateRole::perSeed, songs, rules);
    fillNear(*seed, nearSeed, method, rules);
    appendAll(pool, nearSeed.accepted());
  }
  fillFromPool(mix, std::move(pool), songs.previous);
  return mix.accepted();
}

Songs MixContext::mixFromSeeds(SongSpan seeds, const MixRequest& request) {
  NewMixMethod method(request.variety, request.styleWeight);
  return run(method, {.seeds = seeds, .protectedSongs = request.protectSeeds ? seeds : SongSpan()},
             request.rules);
}

}  // namespace velmora
