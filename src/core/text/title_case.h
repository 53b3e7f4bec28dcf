#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The words of the text, each through titleCaseWord, with one space between them.
std::wstring titleCase(std::wstring_view text, bool useSmallWords);

// Capitalises the word and each part of it after "." or "-". Some words ("DJ", "feat.") have a
// fixed spelling. With `useSmallWords`, words such as "of" stay small unless first or last in the
// title.
std::wstring titleCaseWord(std::wstring_view word, bool firstOrLast, bool useSmallWords);

}  // namespace velmora
