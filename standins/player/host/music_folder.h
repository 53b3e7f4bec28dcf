#pragma once

#include <string>
#include <vector>

#include "standins/player/host/track.h"

namespace velmora::standin {

// The MP3 and WAV files below `folder`, by path. A file without tags is named after itself, and
// takes its folder's name as artist and album.
std::vector<Track> scanMusicFolder(const std::string& folder);

}  // namespace velmora::standin
