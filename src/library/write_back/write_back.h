#pragma once

#include <atomic>
#include <string_view>

// Writing a song's analysis values and fingerprint into its own file, from which another library
// can take them without decoding. See also Library::storeSongData().

namespace velmora {

class Library;
class Song;
class TagReader;

// Which of the songs that wait for a write get it.
enum class StoreMode {
  off = 0,            // the pipeline starts no write-back; one that is asked for writes them all
  processed = 1,      // the others stop waiting
  completeAlbums = 2  // as `processed`, but a song waits until its whole album is done
};

struct WriteBackSettings {
  std::atomic<StoreMode> storeMode = StoreMode::off;
  std::atomic<bool> keepFileTime = false;
};

inline WriteBackSettings writeBackSettings;

// Saves `tags` if the song's data differs from theirs: into a copy at `altPath`, or into the song's
// file when that is empty. False for a song that must not be written, and when the save fails. It
// takes no guard, so the caller must have the song to itself; `library` may be null.
bool savePendingChanges(Library* library, TagReader& tags, Song& song, std::wstring_view altPath);

}  // namespace velmora
