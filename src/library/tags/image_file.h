#pragma once

#include <optional>
#include <string_view>

#include "library/tags/tag_source.h"

namespace velmora {

// By the extension, in any case; none for one that is not a picture's.
std::optional<std::string_view> mimeTypeForImage(std::wstring_view path);

// None for a file that is empty, unreadable or of no known type.
std::optional<TagImage> readImageFile(std::wstring_view path);

}  // namespace velmora
