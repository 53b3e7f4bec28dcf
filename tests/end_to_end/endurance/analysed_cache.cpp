/*
 * Builds a library of generated songs, gives each the identity of one track, and saves it as the
 * cache of the given home.
 */
#include "end_to_end/endurance/analysed_cache.h"

#include <stdexcept>

#include "core/text/encoding.h"
#include "support/library_builder.h"

namespace velmora::standin {

void writeAnalysedCache(const Home& home, const std::vector<Track>& tracks) {
  std::vector<SongSpec> songs = generateSongs(static_cast<int>(tracks.size()));
  Library library;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Only path and names are replaced; the other generated values stay. Song i belongs to track
    // i, so both lists need the same length.
    songs[i].path = multiByteToWide(tracks[i].file);
    songs[i].title = multiByteToWide(tracks[i].title);
    songs[i].artist = multiByteToWide(tracks[i].artist);
    songs[i].album = multiByteToWide(tracks[i].album);
    addSong(library, songs[i]);
  }
  if (!library.save(multiByteToWide(home.cachePath()))) {
    throw std::runtime_error("Cannot write " + home.cachePath());
  }
}

}  // namespace velmora::standin
