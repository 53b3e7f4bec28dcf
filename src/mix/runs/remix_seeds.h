#pragma once

#include <cstddef>

#include "mix/sources/by_songs.h"

namespace velmora {

// A remix measures the whole library once for each seed, while the player's window waits, and a mix
// from an artist has all of that artist's songs for seeds. This many can be afforded.
std::size_t affordableSeedCount(std::size_t songsInLibrary);

// All the seeds of the mix when there are no more than `count`. Otherwise the nearest one for each
// of its songs, so that these can stay, and then others at random until there are `count`.
Songs chooseRemixSeeds(const BySongs& mix, std::size_t count);

}  // namespace velmora
