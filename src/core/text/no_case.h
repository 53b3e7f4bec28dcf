#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Comparing and searching with A to Z taken as a to z. No other character is folded.

namespace velmora {

// Negative, 0 or positive; a true ordering, by lowered code.
int compareNoCase(std::wstring_view a, std::wstring_view b);
int compareNoCase(std::string_view a, std::string_view b);

bool equalsNoCase(std::wstring_view a, std::wstring_view b);
bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix);
bool startsWithNoCase(std::string_view text, std::string_view prefix);
bool endsWithNoCase(std::wstring_view text, std::wstring_view suffix);
bool endsWithNoCase(std::string_view text, std::string_view suffix);

// The index of the first match, or npos. An empty part is found at 0.
std::size_t findNoCase(std::wstring_view text, std::wstring_view part);
std::size_t findNoCase(std::string_view text, std::string_view part);
// The same, with -1 for no match.
int findNoCaseIndex(std::string_view text, std::string_view part);
// The index of the character, or npos. The zero character is found at the end of the text.
std::size_t findCharNoCase(std::string_view text, char c);

std::wstring lowerCased(std::wstring_view text);
std::string lowerCased(std::string_view text);

// For containers whose keys ignore case; they can be searched with a view.
struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    return compareNoCase(a, b) < 0;
  }
  bool operator()(std::string_view a, std::string_view b) const { return compareNoCase(a, b) < 0; }
};

struct NoCaseEqual {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const { return equalsNoCase(a, b); }
  bool operator()(std::string_view a, std::string_view b) const { return equalsNoCase(a, b); }
};

struct NoCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::wstring_view text) const;
  std::size_t operator()(std::string_view text) const;
};

}  // namespace velmora
