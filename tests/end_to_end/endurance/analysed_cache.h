#pragma once

#include <vector>

#include "standins/player/host/home.h"
#include "standins/player/host/track.h"

namespace velmora::standin {

// Writes the cache of a user for whom these tracks of generateTracks() are analysed, each with
// values and a fingerprint of generateSongs(). Throws when it cannot.
void writeAnalysedCache(const Home& home, const std::vector<Track>& tracks);

}  // namespace velmora::standin
