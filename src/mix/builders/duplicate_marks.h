#pragma once

#include <vector>

#include "mix/song_lists.h"

namespace velmora {

// For each position, whether its song should be dropped for a better copy of the same recording.
std::vector<bool> markFingerprintDuplicates(SongSpan songs);

// The highest bit rate, then the artist's own release over a compilation, then the fuller album,
// then chance. The group is not empty.
Song* chooseDuplicateKeeper(Songs group);

}  // namespace velmora
