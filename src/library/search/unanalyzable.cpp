/*
 * Lists the songs flagged as unanalyzable, without those filtered out, in songLess order.
 */
#include <algorithm>

#include "library/library.h"
#include "library/records/song_order.h"

namespace velmora {

std::vector<Song*> Library::getUnanalyzableSongs(bool skipAnalysed) const {
  std::vector<Song*> failed;
  for (Song* song : songs()) {
    if (!song->has(SongFlag::unanalyzable) || song->has(SongFlag::filteredOut)) continue;
    // A song can carry the flag and still be analysed; `skipAnalysed` drops just those.
    if (!(skipAnalysed && song->isAnalysed())) failed.push_back(song);
  }
  std::ranges::stable_sort(failed, songLess);
  return failed;
}

}  // namespace velmora
