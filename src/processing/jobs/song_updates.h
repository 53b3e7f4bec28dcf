#pragma once

#include "library/library.h"
#include "library/tags/hash/file_digests.h"

// Changes that the jobs and the batch lookups have in common. The caller holds library.writing().
namespace velmora {

inline void storeDigests(Song& song, const FileDigests& digests) {
  if (digests.file) song.setFileDigest(digests.file);
  if (digests.audio) song.setAudioDigest(digests.audio);
}

// After the song's values have changed.
inline void updateSongProfiles(const Library& library, const Song& song) {
  for (Artist* artist : song.getArtists()) artist->updateProfile(library, false);
  song.album()->updateProfile(library);
}

}  // namespace velmora
