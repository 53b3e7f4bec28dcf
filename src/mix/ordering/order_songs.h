#pragma once

#include <cstdint>

#include "mix/song_lists.h"

namespace velmora {

enum class SongOrder : std::int32_t {
  shuffle = 0,
  alternateByLevel = 1,
  nearestChain = 2,
  farthestChain = 3,
  keep = 4,
  spread = 5,
};

// Rearranges the list; it never adds or drops a song. Two songs are shuffled whatever the order.
void orderSongs(std::span<Song*> songs, SongOrder order);

}  // namespace velmora
