#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Library;

// `base` if no filter of the library has that name, else the first free one of "base 2", "base
// 3"...
std::wstring makeUniqueFilterName(const Library& library, std::wstring_view base);

// The names of the filters that refer to the named one, directly or through others.
std::vector<std::wstring> namesOfFiltersReferringTo(const Library& library, std::wstring_view name);

}  // namespace velmora
