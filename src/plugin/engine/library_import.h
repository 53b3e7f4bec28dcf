#pragma once

#include <functional>
#include <string_view>

namespace velmora {

class Library;

// Gives the library's songs the fingerprints and analyses that the cache file at `sourcePath` has
// for the same locations. Unless forced, a file that was imported as it is now is left alone.
void importResults(Library& library, std::wstring_view sourcePath, bool force,
                   const std::function<bool()>& isAborted);

}  // namespace velmora
