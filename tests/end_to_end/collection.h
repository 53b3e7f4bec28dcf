#pragma once

#include <string>
#include <vector>

#include "standins/player/host/track.h"

namespace velmora::standin {

// A small collection of generated WAV files, written when it is first asked for: twelve short songs
// by four artists, then a second copy of the last, then a file that holds no audio.
const std::vector<Track>& collection();

inline constexpr int kMixableSongs = 13;
inline const Track& copiedSong() { return collection()[11]; }
inline const Track& secondCopy() { return collection()[12]; }
inline const Track& brokenSong() { return collection()[13]; }

const Track& songTitled(const std::string& title);

}  // namespace velmora::standin
