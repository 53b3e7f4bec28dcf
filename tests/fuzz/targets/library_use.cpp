/*
 * Uses a library the way the program would after loading it: orders its songs, builds mixes from
 * songs, albums, artists and genres, looks for similar ones, and saves and reloads it. The mixing
 * drops its results and relies on a fault showing itself, while the reloading states what must
 * hold and throws if it does not.
 */
#include "fuzz/targets/library_use.h"

#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "mix/builders/journey_mix.h"
#include "mix/builders/similar_groups.h"
#include "mix/builders/transition_mix.h"
#include "mix/ordering/order_songs.h"
#include "mix/runs/make_mix.h"
#include "mix/runs/similar_songs.h"
#include "support/cache_image.h"
#include "support/library_checks.h"

namespace velmora {
namespace {

// The requests differ in the unit of their size, in the gap between artists, in style weight and
// in seed protection, so that different limits end a mix.
constexpr MixRequest kRequests[] = {
    {.rules = {.size = {8}, .artistGap = {1}}, .styleWeight = 20, .variety = 2},
    {.rules = {.size = {30, MixSizeUnit::minutes}, .artistGap = {5, MixSizeUnit::minutes}}},
    {.rules = {.size = {30, MixSizeUnit::megabytes}}, .styleWeight = 200, .protectSeeds = true},
};

void mixFrom(const Library& library, SongSpan seeds, const MixRequest& request) {
  // Taking the first seed needs a span that is not empty, which mixEveryWay makes sure of.
  makeMixFromSongs(library, seeds.first(1), request);
  makeMixFromSongs(library, seeds, request);
  makeJourneyMix(library, seeds, request);
  makeTransitionMix(library, seeds, request.rules);
  makeMixFromAlbums(library, library.albums(), request);
  makeMixFromArtists(library, library.artists(), request);
  makeMixFromGenres(library, library.genres(), request);
}

}  // namespace

void mixEveryWay(Library& library) {
  // A fixed start makes the random choices repeat, so an input that found a fault finds it again.
  seedRandom(1);
  library.findDuplicates();

  // A copy, since ordering and dropping change the list. Each order starts from the result of the
  // one before, with songs that lack an analysis still in it.
  Songs songs = library.songs();
  for (const SongOrder order : {SongOrder::alternateByLevel, SongOrder::nearestChain,
                                SongOrder::farthestChain, SongOrder::spread}) {
    orderSongs(songs, order);
  }

  dropUnanalysed(songs);
  // Everything below needs at least one seed, and seeds[0] is read directly.
  if (songs.empty()) return;
  const SongSpan seeds(songs.data(), std::min(songs.size(), kMostSeeds));
  for (const MixRequest& request : kRequests) mixFrom(library, seeds, request);
  findSimilarSongs(library, seeds, {.styleWeight = 20});
  findSimilarArtists(library, *seeds[0]->artist(), 3);
  findSimilarAlbums(library, *seeds[0]->album(), 3);
}

std::unique_ptr<Library> reloaded(Library& library) {
  auto copy = loadImage(imageOf(library));
  require(copy != nullptr, "a saved library does not load");
  require(copy->songs().size() == library.songs().size(), "a saved library loses songs");
  // An equal number of songs does not show that their links survived, so the copy is checked for
  // consistency as well.
  const std::string fault = inconsistencyOf(*copy);
  require(fault.empty(), "after a save, " + fault);
  return copy;
}

}  // namespace velmora
