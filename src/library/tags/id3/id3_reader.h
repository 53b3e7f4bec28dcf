#pragma once

#include <memory>
#include <string_view>

#include "library/tags/tag_reader.h"

namespace velmora {

// The tags of an MP3 or WAV file. Never null.
std::unique_ptr<TagReader> newID3Reader(std::wstring_view path, bool skipStream);

}  // namespace velmora
