/*
 * Trims, collapses, replaces and shortens text. The input is left alone and the result is a new
 * string.
 */
#include "core/text/tidy.h"

#include <algorithm>

#include "core/text/characters.h"

namespace velmora {
namespace {

// Needs a view, not a string: only this local copy of it is narrowed.
auto trimmed(auto text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::wstring trimWide(std::wstring_view text) { return std::wstring(trimmed(text)); }

std::string trimNarrow(std::string_view text) { return std::string(trimmed(text)); }

std::wstring collapseSpaces(std::wstring_view text) {
  std::wstring result;
  for (const wchar_t c : text) {
    // Just the space and the underscore collapse, while a tab is kept: "_a__b " gives "a b".
    if (c != L' ' && c != L'_') {
      result += c;
    } else if (!result.empty() && !result.ends_with(L' ')) {
      result += L' ';
    }
  }
  if (result.ends_with(L' ')) result.pop_back();
  return result;
}

std::wstring replaceFilterSpecials(std::wstring_view text) {
  static constexpr std::wstring_view kSpecials = L"!()*+:[]{}~";
  std::wstring result(text);
  // One character replaces one, so length and positions stay: "a+b(c)" gives "a?b?c?".
  std::ranges::replace_if(
      result, [](wchar_t c) { return kSpecials.find(c) != kSpecials.npos; }, L'?');
  return result;
}

std::wstring shortenText(std::wstring_view text, std::size_t maxLength, std::wstring_view ellipsis,
                         Keep keep) {
  const std::size_t marks = ellipsis.size() * (keep == Keep::middle ? 2 : 1);
  // When the marks would leave no room for text, it is returned whole, even beyond maxLength.
  if (text.size() <= maxLength || maxLength <= marks) return std::wstring(text);

  const std::size_t kept = maxLength - marks;
  const std::wstring mark(ellipsis);
  const auto part = [&](std::size_t start, std::size_t count) {
    return std::wstring(text.substr(start, count));
  };
  const auto last = [&](std::size_t count) { return part(text.size() - count, count); };
  switch (keep) {
    case Keep::end: return mark + last(kept);
    // An odd character goes to the front: "abcdefghij" cut to 8 with "..." keeps 5 and gives
    // "abc...ij".
    case Keep::bothEnds: return part(0, (kept + 1) / 2) + mark + last(kept / 2);
    case Keep::start: return part(0, kept) + mark;
    // Both sides are cut, hence the two marks: the same text cut to 8 keeps 2, from index 4, and
    // gives "...ef...".
    case Keep::middle: return mark + part((text.size() - kept) / 2, kept) + mark;
  }
  return std::wstring(text);
}

}  // namespace velmora
