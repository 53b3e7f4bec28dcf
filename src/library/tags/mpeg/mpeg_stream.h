#pragma once

#include <cstdint>
#include <optional>

#include "library/tags/file/byte_source.h"
#include "library/tags/stream_facts.h"

namespace velmora {

// The facts of the MPEG stream that begins at or after `start`, from its Xing or Info header or
// else from its first run of frames. `taggedLengthMs`, the tag's word on the length, settles the
// duration of a variable-rate stream without such a header. None when no run of frames is found,
// as in a file with only some 10 kB of audio.
std::optional<StreamFacts> readMpegHeader(ByteSource& file, std::uint64_t start,
                                          int taggedLengthMs);

// For diagnosis: the facts from a walk over every frame of the file.
std::optional<StreamFacts> measureMpegStream(ByteSource& file, std::uint64_t start);

}  // namespace velmora
