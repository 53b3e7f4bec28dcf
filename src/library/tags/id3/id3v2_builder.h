#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "library/tags/id3/frame_reader.h"

namespace velmora {

// Each gives the bytes of a whole tag, and throws Error for more than ID3v2 can hold. None when
// its frames would not read back as they were written.

// A version 3 tag of all the values, with a body of at least `room` bytes.
std::optional<std::string> buildNewID3v2(const ID3Values& values, std::size_t room);

// `tag` with the frames of the `dirty` kinds replaced, added or removed. Every other frame keeps
// its place and its bytes, and the tag never shrinks.
std::optional<std::string> rebuildID3v2(const ID3v2Tag& tag, const KeptFrames& kept,
                                        const ID3Values& values, const PerFrameKind<bool>& dirty);

}  // namespace velmora
