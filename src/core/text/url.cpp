/*
 * Escapes text for URLs and reverses it. The two narrow escapers share escapeForUrl and differ
 * only in what a space becomes; a literal "+" is itself escaped, as "%2b", so urlUnescape can read
 * a bare "+" as a space.
 */
#include "core/text/url.h"

#include <cstdlib>

#include "core/text/characters.h"
#include "core/text/encoding.h"
#include "core/text/format.h"

namespace velmora {
namespace {

constexpr std::string_view urlUnreservedSet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_.!~*'()";

std::string escapeForUrl(std::string_view text, std::string_view space) {
  std::string escaped;
  for (const char c : text) {
    if (urlUnreservedSet.find(c) != urlUnreservedSet.npos) {
      escaped += c;
    } else if (c == ' ') {
      escaped += space;
    } else {
      escaped += formatText("%%%02x", static_cast<unsigned>(codeOf(c)));
    }
  }
  return escaped;
}

}  // namespace

std::string urlEscape(std::string_view text) { return escapeForUrl(text, "+"); }

std::wstring urlEscapeWide(std::wstring_view text) {
  // Escaped text is pure ASCII, so widening it as Latin-1 changes nothing.
  return latin1ToWide(urlEscape(wideToUtf8(text)));
}

std::string urlEscapeStrict(std::string_view text) { return escapeForUrl(text, "%20"); }

std::string urlUnescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" with fewer than two characters after it stays as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      // The copy ends after two characters, so strtol cannot read on: "%41B" gives "A", then "B".
      const std::string digits(text.substr(i + 1, 2));
      plain += static_cast<char>(std::strtol(digits.c_str(), nullptr, 16));
      i += digits.size();
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace velmora
