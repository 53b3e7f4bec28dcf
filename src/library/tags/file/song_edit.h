#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "library/tags/file/byte_source.h"
#include "library/tags/tag_reader.h"

namespace velmora {

// Puts `bytes` in the place of `length` bytes at `offset`.
struct Splice {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  std::string bytes;
};

// The splices of one change lie inside the song, in order, and do not overlap.

// Changes the song file itself: in place when no byte moves, else as writeSplicedCopy() does.
SaveStatus spliceSong(FileSource song, std::wstring_view songPath, std::span<const Splice> splices);

// Writes the changed song to `targetPath` as a SongCopy, so that a failure harms neither file.
SaveStatus writeSplicedCopy(FileSource song, std::wstring_view targetPath,
                            std::span<const Splice> splices);

}  // namespace velmora
