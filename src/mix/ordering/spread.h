#pragma once

#include "mix/song_lists.h"

namespace velmora {

// A random order in which each song is unlike the one before it and, with `avoidSecondLast`, not
// close to the one before that. Songs that are not analysed come last.
void orderBySpread(std::span<Song*> songs, bool avoidSecondLast);

}  // namespace velmora
