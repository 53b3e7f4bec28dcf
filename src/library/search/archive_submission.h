#pragma once

#include <functional>

#include "library/library_listener.h"

namespace velmora {

// Sends one song of a library to the lookup server, as talkToServer() does.
using SongSubmitter = std::function<void(Library&, Song&)>;

// Submits the processed songs with fingerprints of the library's archive. Returns their number.
int submitArchiveSongs(const Library& library, const SongSubmitter& submit, ListenerArg arg = 0);

}  // namespace velmora
