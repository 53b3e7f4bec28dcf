#pragma once

#include <vector>

#include "mix/song_lists.h"

namespace velmora {

enum class ChainKind { nearest, farthest };

// One flag for each position, or empty for none. A locked position keeps its entry.
using PositionLocks = std::vector<bool>;

// From a random start, each entry is followed by the one most (or least) like it.
void orderByChain(std::span<Song*> songs, ChainKind kind, const PositionLocks& locks = {});
// The same by the items' profiles.
void orderItemsByChain(std::span<MixItem*> items, ChainKind kind, const PositionLocks& locks = {});

}  // namespace velmora
