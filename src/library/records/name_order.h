#pragma once

#include <string_view>

#include "core/text/characters.h"
#include "core/text/loose.h"

namespace velmora {

// The name of an artist, album or genre; empty for none.
template <class Record>
std::wstring_view nameOf(const Record* record) {
  return record ? std::wstring_view(record->name()) : std::wstring_view();
}

// compareLoose as a true ordering: white space at the end counts on neither side, so that every
// name equals itself.
inline int compareNames(std::wstring_view a, std::wstring_view b) {
  while (!a.empty() && isSpace(a.back())) a.remove_suffix(1);
  while (!b.empty() && isSpace(b.back())) b.remove_suffix(1);
  return compareLoose(a, b);
}

}  // namespace velmora
