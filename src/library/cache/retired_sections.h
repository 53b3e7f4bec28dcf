#pragma once

#include "core/streams/serialization.h"

namespace velmora {

// Sections that earlier releases wrote and that are of no use now. Both throw on what they do not
// understand, since nothing after it could be found.

// A count, and that many of the user's playlists.
void skipOldPlaylists(DataInput& in);

// What follows the songs: lists of number pairs, each under a text of the string table.
void skipTail(DataInput& in, ReadStringTable& strings);

}  // namespace velmora
