#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Loose matching of names: case, common accents, punctuation and the length of a run of white space
// make no difference.

namespace velmora {

// The plain letter for a common accented one; any other character unchanged.
wchar_t stripAccent(wchar_t c);
// stripAccent, then A to Z lowered.
wchar_t foldLoose(wchar_t c);
inline wchar_t foldLooseAt(std::wstring_view text, std::size_t index) {
  return foldLoose(text[index]);
}
bool isLoosePunctuation(wchar_t c);

// 0 when the names are loosely equal, else negative or positive.
//
// NOT a strict weak order: white space at the end of `a` is ignored, at the end of `b` it is not.
// Sort and search with core/bounded_sort.h, never with the standard algorithms or containers.
int compareLoose(std::wstring_view a, std::wstring_view b);

// Equal whenever compareLoose gives 0, in either order: a hash for finding candidates to compare.
std::size_t hashLoose(std::wstring_view text);

// The index of the first match of folded characters (nothing is skipped), or -1.
int findLoose(std::wstring_view text, std::wstring_view part);
// The same for a part that is folded already; punctuation in the text is skipped.
int findLooseFolded(std::wstring_view text, std::wstring_view foldedPart);

// The folded text without punctuation or leading white space, each run of white space cut to one.
std::wstring looseKey(std::wstring_view text);

// The text after a leading "The ", "A " or "An ", unless nothing else follows.
std::wstring_view skipLeadingArticle(std::wstring_view text);

}  // namespace velmora
