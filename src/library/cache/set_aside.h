#pragma once

#include <string_view>

namespace velmora {

// Renames a cache file that could not be loaded, so that the next save does not overwrite it, and
// logs the new name: `path` followed by ".unreadable-1", or by the first higher number that is
// free. True when no file is left at `path`, also because there was none.
bool setAsideUnreadableCache(std::wstring_view path);

}  // namespace velmora
