/*
 * Gathers seeds for a mix and hands them to a MixContext made for that one run. Albums, artists
 * and genres are first turned into a pool of songs, which is filtered and then cut down to a few
 * drawn seeds. A remix instead takes its seeds from the current mix and writes the result back
 * into it.
 */
#include "mix/runs/make_mix.h"

#include <algorithm>

#include "mix/chance.h"
#include "mix/runs/mix_context.h"
#include "mix/runs/plain_methods.h"
#include "mix/runs/remix_seeds.h"

namespace velmora {
namespace {

constexpr int kLeastPoolStyleWeight = 100;

Songs mixFromGroups(const Library& library, Songs pool, const MixRequest& request,
                    CurrentMix* remember) {
  // Filtering comes before the draw, so that no seed is wasted on a song that cannot serve.
  std::erase_if(pool, [&](const Song* song) {
    return !song->isAnalysed() || !isSelected(request.rules.selector, *song);
  });
  if (pool.empty()) return {};

  Songs mix = makeMixFromSongPool(library, pool, request);
  // Remembers the whole filtered pool, not the few seeds drawn from it, and the style weight as
  // requested, not as raised for the run.
  if (remember) remember->rememberMix(pool, mix, request.styleWeight);
  return mix;
}

}  // namespace

Songs makeMixFromSongs(const Library& library, SongSpan seeds, const MixRequest& request,
                       CurrentMix* remember) {
  Songs mix = MixContext(library).mixFromSeeds(seeds, request);
  if (remember) remember->rememberMix(seeds, mix, request.styleWeight);
  return mix;
}

Songs makeMixFromSongPool(const Library& library, SongSpan pool, MixRequest request) {
  // The request is a copy, so the caller's stays as it was. A weight of 40 becomes 100, and one of
  // 150 is kept.
  request.styleWeight = std::max(request.styleWeight, kLeastPoolStyleWeight);
  // The drawn songs merely stand for the pool, so they get no protection from the rejectors.
  request.protectSeeds = false;
  return makeMixFromSongs(library, drawAtMost(kMostSeeds, Songs(pool.begin(), pool.end())),
                          request);
}

Songs makeMixFromAlbums(const Library& library, std::span<Album* const> albums,
                        const MixRequest& request, CurrentMix* remember) {
  Songs pool;
  for (const Album* album : albums) appendAll(pool, album->songs());
  return mixFromGroups(library, std::move(pool), request, remember);
}

Songs makeMixFromArtists(const Library& library, std::span<Artist* const> artists,
                         const MixRequest& request, CurrentMix* remember) {
  Songs pool;
  for (const Artist* artist : artists) artist->collectSongs(pool);
  return mixFromGroups(library, std::move(pool), request, remember);
}

Songs makeMixFromGenres(const Library& library, std::span<Genre* const> genres,
                        const MixRequest& request, CurrentMix* remember) {
  Songs pool;
  // Goes through the whole library once for each genre, so the pool is ordered by genre first.
  for (const Genre* genre : genres) {
    for (Song* song : library.songs()) {
      if (song->genre() == genre) pool.push_back(song);
    }
  }
  return mixFromGroups(library, std::move(pool), request, remember);
}

void remixCurrentMix(const Library& library, BySongs& mix, int variety, const MixRules& rules) {
  RemixMethod method(variety, mix);
  const Songs seeds = chooseRemixSeeds(mix, affordableSeedCount(library.songs().size()));
  const RunSongs songs{.seeds = seeds, .protectedSongs = mix.songs(), .previous = mix.songs()};
  // The songs are replaced after the run has returned, because the run still uses the old ones as
  // its protected and previous songs.
  mix.setSongs(MixContext(library).run(method, songs, rules));
}

}  // namespace velmora
