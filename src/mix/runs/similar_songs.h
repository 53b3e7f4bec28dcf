#pragma once

#include "library/library.h"
#include "mix/state/mix_size.h"

namespace velmora {

struct SimilarSongsRequest {
  int styleWeight = 0;
  // Weigh each song by its own profile, not by that of all the songs together.
  bool noGroupProfile = false;
  const SongSelector* selector = nullptr;
  MixSize artistGap = {};
  // For the listener, which may cancel the search between two songs.
  ListenerArg cancelArg = 0;
};

// For each analysed song, the nearest one that is neither among `songs` nor a twin of one of them.
// A song that finds none leaves its place to the next.
Songs findSimilarSongs(const Library& library, SongSpan songs, const SimilarSongsRequest& request);

}  // namespace velmora
