#pragma once

#include <optional>
#include <string>
#include <string_view>

// Forgiving scanners for the tag language of recipe files. It looks like XML, but is read byte for
// byte: no encoding, no entities, and case counts. A position of kNotFound stays that way.

namespace velmora {

inline constexpr std::size_t kNotFound = std::string_view::npos;

struct Tag {
  std::string_view name;
  // All that follows the name, with the closing ">".
  std::string_view attributes;
};

// The first tag at or after `position`, which is left on its "<".
std::optional<Tag> nextTag(std::size_t& position, std::string_view text);
// Empty when absent. A value without quotes runs to the end of the tag.
std::string getAttribute(std::string_view attributes, std::string_view name);
// What stands between the start tag at `position` and its end tag. Moves past the element.
std::string_view getElementBody(std::size_t& position, std::string_view text);
// Past the comment that starts at `position`; unchanged when none does. A comment is passed over
// whole: counted as an element, it would leave its recipe without a body, and a spice that was
// commented out would still be built.
std::size_t skipComment(std::size_t position, std::string_view text);

// Digits, at least one, and unless `digitsOnly` any dots.
bool isNumber(std::string_view text, bool digitsOnly);
std::size_t findFirstSpace(std::string_view text);

// What stands between the next <tag>, which has no attributes, and </tag>. Moves past them.
std::string_view getTagContents(std::size_t& position, std::string_view text, std::string_view tag);
int getTagInt(std::size_t& position, std::string_view text, std::string_view tag);
// What stands between the next "<" and ">". Moves to the "<".
std::string_view findTagName(std::string_view text, std::size_t& position);
// What stands between the next ">" and "<". Moves to the "<".
std::string_view getElementText(std::size_t& position, std::string_view text);

}  // namespace velmora
