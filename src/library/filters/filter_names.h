#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Library;

// The first of "base", "base 2", "base 3"... that no filter of the library has for its name.
std::wstring makeUniqueFilterName(const Library& library, std::wstring_view base);

// The names of the filters that refer to the named one, directly or through others.
std::vector<std::wstring> namesOfFiltersReferringTo(const Library& library, std::wstring_view name);

}  // namespace velmora
