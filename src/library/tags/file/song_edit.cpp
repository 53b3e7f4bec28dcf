#include "library/tags/file/song_edit.h"

#include <algorithm>
#include <utility>

#include "core/bytes.h"
#include "core/files/file_io.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

bool copyRange(FileSource& song, File& target, std::uint64_t begin, std::uint64_t end) {
  return begin <= end && song.file().seek(static_cast<std::int64_t>(begin)) &&
         copyBytes(song.file(), target, static_cast<std::int64_t>(end - begin));
}

bool writeSpliced(FileSource& song, File target, std::span<const Splice> splices) {
  std::uint64_t position = 0;
  for (const Splice& splice : splices) {
    if (!copyRange(song, target, position, splice.offset)) return false;
    if (!target.writeAll(asBytes(splice.bytes))) return false;
    position = splice.offset + splice.length;
  }
  return copyRange(song, target, position, song.size()) && target.flushToDisk() && target.close();
}

bool overwrite(File& song, std::span<const Splice> splices) {
  for (const Splice& splice : splices) {
    if (!song.seek(static_cast<std::int64_t>(splice.offset))) return false;
    if (!song.writeAll(asBytes(splice.bytes))) return false;
  }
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
  const std::wstring tempPath = std::wstring(targetPath) + L".tmp";
  File temp(tempPath, FileMode::create);
  if (!temp) return SaveStatus::writeFailed;

  const bool written = writeSpliced(song, std::move(temp), splices);
  song.file().close();
  if (written && replaceFile(tempPath, targetPath)) return SaveStatus::saved;
  removeFile(tempPath);
  return SaveStatus::writeFailed;
}

}  // namespace velmora
