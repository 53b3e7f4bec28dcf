#pragma once

#include <memory>
#include <string_view>

#include "library/tags/tag_reader.h"

namespace velmora {

// The tags of a WMA or ASF file, which stays open until the object is destroyed. Texts and the
// picture go on answering what was read at construction. Never null.
std::unique_ptr<TagReader> createWMAReader(std::wstring_view path);

}  // namespace velmora
