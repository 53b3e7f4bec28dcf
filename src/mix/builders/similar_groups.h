#pragma once

#include <vector>

#include "library/library.h"
#include "mix/song_lists.h"

namespace velmora {

// The median, over the songs of `b`, of the distance to the nearest song of `a`; of an even number,
// the upper middle. kMissingProfileDistance when a list is empty.
double songListDistance(SongSpan a, SongSpan b, int styleWeight);

// The nearest first, judged by their analysed songs, among those with a profile and four songs.
std::vector<Artist*> findSimilarArtists(const Library& library, const Artist& artist, int count);
std::vector<Album*> findSimilarAlbums(const Library& library, const Album& album, int count);

inline bool hasListenerSettings(const Library& library) {
  return library.getListenerSettings() != nullptr;
}

}  // namespace velmora
