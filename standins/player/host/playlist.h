#pragma once

#include <vector>

#include "standins/player/host/track.h"

namespace velmora::standin {

// What the player was told to play. It makes no sound.
struct Playlist {
  std::vector<Track> tracks;
  int position = 0;
  bool playing = false;
};

}  // namespace velmora::standin
