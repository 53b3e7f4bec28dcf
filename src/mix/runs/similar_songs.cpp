/*
 * Runs one selection per analysed song, all into a single state, so that the rejectors and the
 * limit apply to the result as a whole.
 */
#include "mix/runs/similar_songs.h"

#include <optional>

#include "mix/distances/seed_distance.h"
#include "mix/runs/mix_context.h"
#include "mix/state/song_rejectors.h"

namespace velmora {

Songs findSimilarSongs(const Library& library, SongSpan songs, const SimilarSongsRequest& request) {
  constexpr int kLeastSongsForGroupProfile = 2;

  MixState state;
  addSpecificSongRejector(state, songs);
  addDuplicateRejectors(state, request.artistGap);

  std::optional<Profile> groupProfile;
  if (request.styleWeight > 0 && !request.noGroupProfile) {
    groupProfile = library.makeProfile(songs, kLeastSongsForGroupProfile);
  }
  // Stays null when style has no weight or when each song is to be weighed by its own profile.
  const Profile* weights = groupProfile ? &*groupProfile : nullptr;

  MixContext context(library);
  for (const Song* song : songs) {
    // Cancelling still returns what was found so far.
    if (library.listener() && library.listener()->isCancelled(request.cancelArg)) break;
    if (!song->isAnalysed()) continue;
    // Grows by one even if the song before found nothing, so this ranking may then fill two
    // places.
    state.extendLimit(1);
    context.selectByDistance(request.selector,
                             *makeSeedDistance(*song, request.styleWeight, weights), state);
  }
  return state.accepted();
}

}  // namespace velmora
