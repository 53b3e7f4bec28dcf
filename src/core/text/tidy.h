#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Without the white space at either end.
std::wstring trimWide(std::wstring_view text);
std::string trimNarrow(std::string_view text);

// Underscores become spaces; then runs of spaces become one, and those at either end go.
std::wstring collapseSpaces(std::wstring_view text);

// Each of ! ( ) * + : [ ] { } ~ becomes "?".
std::wstring replaceFilterSpecials(std::wstring_view text);

enum class Keep { end, bothEnds, start, middle };

// A text longer than `maxLength` cut down to it, with the ellipsis in place of what goes. The text
// stays whole when the ellipsis would leave no room for any of it.
std::wstring shortenText(std::wstring_view text, std::size_t maxLength, std::wstring_view ellipsis,
                         Keep keep);

}  // namespace velmora
