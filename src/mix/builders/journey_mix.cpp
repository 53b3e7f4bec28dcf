/*
 * Builds a mix that leads from seed to seed. Each stop gets a share of the room still left and is
 * filled with songs around its seed, which is then put first, in the middle or last, depending on
 * the stop. At the end the songs between the seeds are reordered into a chain while the seeds keep
 * their places.
 */
#include "mix/builders/journey_mix.h"

#include <algorithm>

#include "mix/ordering/chain.h"
#include "mix/runs/make_mix.h"

namespace velmora {
namespace {

// Into how many shares the room that is left is divided for the stop at a seed.
std::int64_t shareCount(std::ptrdiff_t stop, std::ptrdiff_t stops) {
  // Four stops divide by 6, 4, 3 and 1 in turn, so the last one takes all that is left. A single
  // stop would give 0 here, a division by zero for the caller, which therefore handles fewer than
  // two seeds first.
  if (stop == 0) return 2 * stops - 2;
  return stop == stops - 1 ? 1 : stops - stop + 1;
}

// The seed comes first, even when its share is too small to hold it.
Songs songsAround(const Library& library, Song* seed, MixSize share, MixRequest request) {
  request.rules.size = share;
  request.protectSeeds = true;
  Songs songs = makeMixFromSongs(library, {&seed, 1}, request);
  // The mix may hold the seed already, at any place; it is taken out so that it does not appear
  // twice.
  eraseFirst(songs, seed);
  songs.insert(songs.begin(), seed);
  return songs;
}

void moveFirstToMiddle(Songs& songs) {
  // Of seven songs three go before the seed, of four two. A seed on its own stays where it is.
  const std::ptrdiff_t songsBefore = std::ssize(songs) / 2;
  std::rotate(songs.begin(), songs.begin() + 1, songs.begin() + 1 + songsBefore);
}

void chainBetweenSeeds(Songs& journey, SongSpan seeds) {
  PositionLocks locks;
  // One lock for each song of the journey, in its order, so the songs must not move before the
  // chain is made.
  for (Song* song : journey) locks.push_back(contains(seeds, song));
  orderByChain(journey, ChainKind::nearest, locks);
}

}  // namespace

Songs makeJourneyMix(const Library& library, SongSpan seeds, const MixRequest& request) {
  if (seeds.size() < 2) return makeMixFromSongs(library, seeds, request);

  const MixSizeUnit unit = request.rules.size.unit;
  const std::ptrdiff_t stops = std::ssize(seeds);
  Songs journey;
  for (std::ptrdiff_t stop = 0; stop < stops; ++stop) {
    // The seeds still to come, this one included, are set aside first, so that early stops do not
    // use up their room.
    const std::int64_t room = limitInBaseUnits(request.rules.size) - totalSize(unit, journey) -
                              totalSize(unit, seeds.subspan(stop));
    const MixSize share = fromBaseUnits(room / shareCount(stop, stops), unit);
    Songs songs = songsAround(library, seeds[stop], share, request);
    if (stop == stops - 1) {
      std::ranges::reverse(songs);
    } else if (stop > 0) {
      moveFirstToMiddle(songs);
    }
    appendAll(journey, songs);
  }
  chainBetweenSeeds(journey, seeds);
  return journey;
}

}  // namespace velmora
