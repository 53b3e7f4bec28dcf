/*
 * Finds tags, attribute values and element bodies by searching the text directly, without building
 * a tree. The results of most scanners are views into the text, so the text must outlive them.
 * Callers pass a position that the scanners move forward, and a failed search mostly sets it to
 * kNotFound, from which later searches find nothing as well.
 */
#include "mix/recipes/text/tag_scanner.h"

#include <algorithm>

#include "core/text/characters.h"
#include "core/text/numbers.h"

namespace velmora {
namespace {

constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";

bool standsAt(std::string_view text, std::size_t position, std::string_view part) {
  // The first check is needed because substr throws when the position lies beyond the end.
  return position <= text.size() && text.substr(position).starts_with(part);
}

std::string_view between(std::string_view text, std::size_t begin, std::size_t end) {
  return text.substr(begin, end - begin);
}

// The start must lie outside quotes. In a="1>2"> the search for ">" passes over the one at 4 and
// returns 7.
std::size_t findOutsideQuotes(std::string_view text, char wanted, std::size_t from) {
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == wanted && !quoted) return i;
  }
  return kNotFound;
}

// A tag that is never closed runs to the end of the text.
std::size_t endOfTag(std::string_view text, std::size_t open) {
  const std::size_t close = findOutsideQuotes(text, '>', open);
  return close == kNotFound ? text.size() : close + 1;
}

// Expects the tag with its "<" and ">". A start tag opens a level, an end tag closes one, and a
// tag that closes itself leaves the depth as it is.
int depthChangeOf(std::string_view tag) {
  if (tag.starts_with("</")) return -1;
  return tag.ends_with("/>") ? 0 : 1;
}

std::size_t findAttributeValue(std::string_view attributes, std::string_view name) {
  const std::string key = std::string(name) + '=';
  for (auto at = attributes.find(key); at != kNotFound; at = attributes.find(key, at + 1)) {
    // The name must start the text or follow a space, so a search for gap passes over the end of
    // songgap=2.
    if (at == 0 || isAsciiSpace(attributes[at - 1])) return at + key.size();
  }
  return kNotFound;
}

}  // namespace

std::optional<Tag> nextTag(std::size_t& position, std::string_view text) {
  position = text.find('<', position);
  if (position == kNotFound) return std::nullopt;

  const std::string_view tag = between(text, position + 1, endOfTag(text, position));
  // Nothing but ">" or the end of the text follows the "<", and the walk ends here.
  if (tag.size() < 2) {
    position = kNotFound;
    return std::nullopt;
  }
  const std::size_t space = findFirstSpace(tag);
  // Without a space, the last character is cut from the name, which is the ">" of a closed tag.
  // With one, the ">" stays in the attributes, and getAttribute drops it.
  if (space == 0 || space == kNotFound) return Tag{tag.substr(0, tag.size() - 1), {}};
  return Tag{tag.substr(0, space), tag.substr(space + 1)};
}

std::string getAttribute(std::string_view attributes, std::string_view name) {
  std::string value;
  bool quoted = false;
  // For an absent attribute the start is kNotFound, which is beyond any size, so the loop does not
  // run.
  for (std::size_t i = findAttributeValue(attributes, name); i < attributes.size(); ++i) {
    if (attributes[i] == '"') {
      if (quoted) break;
      quoted = true;
    } else if (quoted || !(attributes[i] == '>' || standsAt(attributes, i, "/>"))) {
      value += attributes[i];
    }
  }
  return value;
}

// Counts levels from the start tag at the position until they are back at 0. In <a>x<b>y</b></a>
// the depth goes 1, 2, 1, 0, and the body is x<b>y</b>.
std::string_view getElementBody(std::size_t& position, std::string_view text) {
  std::size_t bodyStart = kNotFound;
  int depth = 0;
  for (std::size_t open; (open = findOutsideQuotes(text, '<', position)) != kNotFound;) {
    position = skipComment(open, text);
    if (position != open) continue;

    position = endOfTag(text, open);
    depth += depthChangeOf(between(text, open, position));
    // A first tag that closes itself gets here with no body start, and its body is empty.
    if (depth <= 0) return bodyStart == kNotFound ? "" : between(text, bodyStart, open);
    if (bodyStart == kNotFound) bodyStart = position;
  }
  // An element that is not closed has no body and uses up the rest of the text. The maximum keeps
  // a position of kNotFound as it is.
  position = std::max(position, text.size());
  return {};
}

std::size_t skipComment(std::size_t position, std::string_view text) {
  if (!standsAt(text, position, kCommentStart)) return position;
  const std::size_t end = text.find(kCommentEnd, position);
  // Without an end mark, just the opening tag is skipped, and the text behind it is still read.
  return end == kNotFound ? endOfTag(text, position) : end + kCommentEnd.size();
}

bool isNumber(std::string_view text, bool digitsOnly) {
  const std::string_view allowed = digitsOnly ? "0123456789" : "0123456789.";
  // The second search demands a character other than a dot, which rules out an empty text and one
  // of dots alone. 1.2.3 passes unless digitsOnly is set.
  return text.find_first_not_of(allowed) == kNotFound && text.find_first_not_of('.') != kNotFound;
}

std::size_t findFirstSpace(std::string_view text) { return text.find_first_of(" \t\n\v\f\r"); }

std::string_view getTagContents(std::size_t& position, std::string_view text,
                                std::string_view tag) {
  const std::string open = '<' + std::string(tag) + '>';
  const std::string close = "</" + std::string(tag) + '>';
  const std::size_t openAt = text.find(open, position);
  // Set ahead of the checks, so that a missing tag, a missing end tag and empty contents all leave
  // kNotFound.
  position = kNotFound;
  if (openAt == kNotFound) return {};

  const std::size_t begin = openAt + open.size();
  const std::size_t end = text.find(close, begin);
  if (end == kNotFound || end == begin) return {};
  position = end + close.size();
  return between(text, begin, end);
}

int getTagInt(std::size_t& position, std::string_view text, std::string_view tag) {
  return leadingNumber(getTagContents(position, text, tag));
}

std::string_view findTagName(std::string_view text, std::size_t& position) {
  const std::size_t open = text.find('<', position);
  const std::size_t close = text.find('>', open);
  // A name needs at least two characters: <ab> is found, while <a> gives kNotFound.
  position = close != kNotFound && close > open + 2 ? open : kNotFound;
  return position == kNotFound ? "" : between(text, open + 1, close);
}

std::string_view getElementText(std::size_t& position, std::string_view text) {
  const std::size_t close = text.find('>', position);
  if (close == kNotFound) return {};
  position = text.find('<', close);
  return position == kNotFound ? "" : between(text, close + 1, position);
}

}  // namespace velmora
