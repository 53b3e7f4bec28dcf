/*
 * Replaces character references by Latin-1 bytes, and escapes text for markup. To decode,
 * decodeHtmlEntities copies the text up to each ampersand and lets takeReference consume what
 * follows, with lookupHtmlEntity trying the markup names, the Latin-1 names and then a number. The
 * other way, both forms of xmlEscape share escapeMarkup, and writeXmlCharRefs writes out what
 * xmlCharRefs builds.
 */
#include "core/text/markup.h"

#include <algorithm>
#include <array>

#include "core/bytes.h"
#include "core/text/characters.h"

namespace velmora {
namespace {

struct MarkupEntity {
  std::string_view name;
  char character;
};

// Used in both directions: a new entry is decoded and also escaped.
constexpr MarkupEntity kMarkupEntities[] = {{"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}};

constexpr std::int32_t kFirstLatin1Entity = 160;
// The position gives the code, so the order must stay: "eacute" is at index 73, and 160 + 73 =
// 233.
constexpr std::array<std::string_view, 96> kLatin1Entities = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Must cover the longest name in both tables, such as "frac14": takeReference looks no further for
// the semicolon.
constexpr std::size_t kLongestEntityName = 6;

// The "#233" that the text starts with; empty when it starts otherwise.
std::string_view leadingNumericName(std::string_view text) {
  if (!text.starts_with('#')) return {};
  const std::string_view name = text.substr(0, text.find_first_not_of("0123456789", 1));
  return name.size() > 1 ? name : std::string_view();
}

// Takes the reference that follows an ampersand off the text, and gives its replacement. When none
// follows, takes nothing and gives the ampersand.
std::string takeReference(std::string_view& text) {
  // A number may lack its semicolon: "#233x" gives byte 233 and leaves "x". One whose low 8 bits
  // are 0 is taken off too, and replaced by nothing.
  if (const std::string_view name = leadingNumericName(text); !name.empty()) {
    text.remove_prefix(name.size());
    if (text.starts_with(';')) text.remove_prefix(1);
    return lookupHtmlEntity(name);
  }
  const std::size_t end = text.substr(0, kLongestEntityName + 1).find(';');
  std::string replacement = end == text.npos ? "" : lookupHtmlEntity(text.substr(0, end));
  // The caller has already removed the ampersand, so it is given back here. An empty replacement
  // means that the name is unknown.
  if (replacement.empty()) return "&";
  text.remove_prefix(end + 1);
  return replacement;
}

template <typename Char>
std::basic_string<Char> escapeMarkup(std::basic_string_view<Char> text) {
  std::basic_string<Char> escaped;
  for (const Char c : text) {
    const auto* entity = std::ranges::find(kMarkupEntities, c, &MarkupEntity::character);
    if (entity == std::end(kMarkupEntities)) {
      escaped += c;
    } else {
      escaped += '&';
      escaped.append(entity->name.begin(), entity->name.end());
      escaped += ';';
    }
  }
  return escaped;
}

}  // namespace

std::string charToString(std::int32_t code) {
  const auto c = static_cast<char>(code);
  return c == '\0' ? std::string() : std::string(1, c);
}

std::string lookupHtmlEntity(std::string_view name) {
  for (const MarkupEntity& entity : kMarkupEntities) {
    if (entity.name == name) return charToString(entity.character);
  }
  if (const auto found = std::ranges::find(kLatin1Entities, name); found != kLatin1Entities.end()) {
    return charToString(kFirstLatin1Entity +
                        static_cast<std::int32_t>(found - kLatin1Entities.begin()));
  }
  // The number must fill the whole name: "#12a" gives nothing.
  if (name.empty() || leadingNumericName(name) != name) return {};
  std::uint8_t lowBits = 0;
  for (const char digit : name.substr(1)) {
    // Dropping the high bits at each step leaves the same low bits as the full number and cannot
    // overflow, however many digits there are: "#300" goes 3, 30, 44.
    lowBits = static_cast<std::uint8_t>(lowBits * 10 + (digit - '0'));
  }
  return charToString(lowBits);
}

std::string decodeHtmlEntities(std::string_view text) {
  std::string decoded;
  for (std::size_t ampersand = text.find('&'); ampersand != text.npos; ampersand = text.find('&')) {
    decoded += text.substr(0, ampersand);
    text.remove_prefix(ampersand + 1);
    // The replacement goes straight to the result and is not searched again, so an escaped
    // ampersand before "lt;" does not turn into a "<".
    decoded += takeReference(text);
  }
  decoded += text;
  return decoded;
}

std::wstring xmlEscape(std::wstring_view text) { return escapeMarkup(text); }

std::string xmlEscape(std::string_view text) { return escapeMarkup(text); }

// Markup characters pass through as they are. Where they need escaping, xmlEscape must run first;
// afterwards it would escape the ampersands of the references made here.
std::string xmlCharRefs(std::wstring_view text) {
  constexpr char32_t kLastPlainUnit = 128;
  std::string result;
  for (const wchar_t unit : text) {
    if (codeOf(unit) <= kLastPlainUnit) {
      result += static_cast<char>(unit);
    } else {
      result += "&#" + std::to_string(static_cast<int>(unit)) + ';';
    }
  }
  return result;
}

bool writeXmlCharRefs(File& file, std::wstring_view text) {
  // The temporary string lives until the statement ends, so its bytes remain valid during the
  // write.
  return file.writeAll(asBytes(xmlCharRefs(text)));
}

}  // namespace velmora
