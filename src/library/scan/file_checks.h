#pragma once

#include <string_view>

#include "platform/file_system.h"

namespace velmora {

inline bool isDirectory(std::wstring_view path) { return isFolder(path); }

// Whether the file or web address at `path` can be read and holds the bytes of `text`.
bool fileContains(std::wstring_view path, std::string_view text);

}  // namespace velmora
