/*
 * Applies splices to a song file. When each one keeps its length the bytes are overwritten in
 * place; otherwise the whole song is written anew through a SongCopy.
 */
#include "library/tags/file/song_edit.h"

#include <algorithm>
#include <utility>

#include "core/bytes.h"
#include "library/tags/file/song_copy.h"

namespace velmora {
namespace {

// For a song of 100 bytes and a splice of 6 bytes over 4 at offset 10, this copies 0 to 10, adds
// the 6, and copies 14 to 100, which makes 102.
bool writeSpliced(SongCopy& copy, std::uint64_t songSize, std::span<const Splice> splices) {
  std::uint64_t position = 0;
  for (const Splice& splice : splices) {
    if (!copy.appendFromSong(position, splice.offset) || !copy.append(splice.bytes)) return false;
    position = splice.offset + splice.length;
  }
  return copy.appendFromSong(position, songSize);
}

bool overwrite(File& song, std::span<const Splice> splices) {
  for (const Splice& splice : splices) {
    if (!song.seek(static_cast<std::int64_t>(splice.offset))) return false;
    if (!song.writeAll(asBytes(splice.bytes))) return false;
  }
  // Closing counts towards success, since a write error may show only then.
  return song.close();
}

}  // namespace

SaveStatus spliceSong(FileSource song, std::wstring_view songPath,
                      std::span<const Splice> splices) {
  const auto movesBytes = [](const Splice& splice) { return splice.bytes.size() != splice.length; };
  if (std::ranges::any_of(splices, movesBytes)) {
    return writeSplicedCopy(std::move(song), songPath, splices);
  }
  return overwrite(song.file(), splices) ? SaveStatus::saved : SaveStatus::writeFailed;
}

SaveStatus writeSplicedCopy(FileSource song, std::wstring_view targetPath,
                            std::span<const Splice> splices) {
  // Taken before the song is moved into the copy.
  const std::uint64_t songSize = song.size();
  SongCopy copy(std::move(song), targetPath);
  const bool written = writeSpliced(copy, songSize, splices) && copy.moveToTarget();
  return written ? SaveStatus::saved : SaveStatus::writeFailed;
}

}  // namespace velmora
