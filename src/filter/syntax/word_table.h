#pragma once

#include <cstddef>
#include <string_view>

#include "core/text/no_case.h"

namespace velmora {

// The entry whose `word` is this one, without regard to case; or null.
template <class Entry, std::size_t kCount>
const Entry* findWord(const Entry (&table)[kCount], std::string_view word) {
  for (const Entry& entry : table) {
    if (equalsNoCase(entry.word, word)) return &entry;
  }
  return nullptr;
}

}  // namespace velmora
