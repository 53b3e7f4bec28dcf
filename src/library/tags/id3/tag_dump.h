#pragma once

#include <string>
#include <string_view>

#include "library/tags/file/byte_source.h"

namespace velmora {

// For diagnosis, as ANSI text; nothing in the plug-in asks for either.

// The tags of an MP3 or WAV file and the facts of its stream, a line for each value.
std::string dumpTags(ByteSource& file, std::wstring_view path);

// The path under its running `number`, then a line for each frame that is empty or ours. Empty when
// there is no such frame.
std::string dumpFrameNotes(ByteSource& file, std::wstring_view path, int number);

}  // namespace velmora
