/*
 * Finds a free name for a filter, and the filters that depend on a given name, by asking the
 * library and its filters.
 */
#include "library/filters/filter_names.h"

#include "library/library.h"

namespace velmora {

std::wstring makeUniqueFilterName(const Library& library, std::wstring_view base) {
  std::wstring name(base);
  // Each try starts again from the base, so suffixes do not pile up: with "Rock" and "Rock 2"
  // taken, the result is "Rock 3".
  for (int number = 2; library.findFilterByName(name); ++number) {
    name = std::wstring(base) + L' ' + std::to_wstring(number);
  }
  return name;
}

std::vector<std::wstring> namesOfFiltersReferringTo(const Library& library,
                                                    std::wstring_view name) {
  std::vector<std::wstring> names;
  for (const SongFilter* filter : library.filters()) {
    if (filter->refersToFilter(library, name)) names.push_back(filter->name());
  }
  return names;
}

}  // namespace velmora
