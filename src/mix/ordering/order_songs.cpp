/*
 * Hands a list to the routine for the chosen order, which rearranges it in place.
 */
#include "mix/ordering/order_songs.h"

#include "mix/chance.h"
#include "mix/ordering/chain.h"
#include "mix/ordering/level.h"
#include "mix/ordering/spread.h"

namespace velmora {

void orderSongs(std::span<Song*> songs, SongOrder order) {
  // There is no default case, so a number that matches no enumerator leaves a list of three or
  // more as it is.
  switch (songs.size() <= 2 ? SongOrder::shuffle : order) {
    case SongOrder::shuffle: return shuffle(songs);
    case SongOrder::alternateByLevel: return orderByLevel(songs);
    case SongOrder::nearestChain: return orderByChain(songs, ChainKind::nearest);
    case SongOrder::farthestChain: return orderByChain(songs, ChainKind::farthest);
    case SongOrder::spread: return orderBySpread(songs, /*avoidSecondLast=*/true);
    case SongOrder::keep: return;
  }
}

}  // namespace velmora
