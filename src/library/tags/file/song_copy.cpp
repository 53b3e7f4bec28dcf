/*
 * Builds a changed song in a temporary file, then puts it in the target's place; the destructor
 * deletes the temporary file unless that move succeeded.
 */
#include "library/tags/file/song_copy.h"

#include <utility>

#include "core/bytes.h"
#include "core/files/file_io.h"
#include "platform/file_system.h"

namespace velmora {

// temporaryPath_ is made from targetPath_ and used to open copy_, so the members must stay
// declared in that order.
SongCopy::SongCopy(FileSource song, std::wstring_view targetPath)
    : song_(std::move(song)),
      targetPath_(targetPath),
      copy_(temporaryPath_, FileMode::create),
      temporaryExists_(copy_.isOpen()) {}

SongCopy::~SongCopy() {
  copy_.close();
  if (temporaryExists_) removeFile(temporaryPath_);
}

bool SongCopy::append(std::string_view bytes) { return copy_.writeAll(asBytes(bytes)); }

bool SongCopy::appendFromSong(std::uint64_t begin, std::uint64_t end) {
  return begin <= end && song_.file().seek(static_cast<std::int64_t>(begin)) &&
         copyBytes(song_.file(), copy_, static_cast<std::int64_t>(end - begin));
}

bool SongCopy::moveToTarget() {
  // The target may be this very file, and an open handle can block its replacement.
  song_.file().close();
  if (!copy_.flushToDisk() || !copy_.close() || !replaceFile(temporaryPath_, targetPath_)) {
    return false;
  }
  temporaryExists_ = false;
  return true;
}

}  // namespace velmora
