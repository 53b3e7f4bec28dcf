#pragma once

#include "plugin/engine/host_song.h"

// Bringing the library in line with the player's database. Each step takes the library's guard for
// one song at a time, so that mixes get their turn during a long pass.

namespace velmora {

class Library;

void markAllSongsUnseen(Library& library);

// Adds or refreshes the song and marks it as seen. True when it is new.
bool mergeHostSong(Library& library, const HostSong& record);

void removeUnseenSongs(Library& library);

}  // namespace velmora
