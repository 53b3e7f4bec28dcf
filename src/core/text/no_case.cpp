/*
 * Compares, searches, hashes and lowers text without regard to ASCII case. The wide and narrow
 * overloads share generic helpers, which all fold through toLowerAscii, so texts that are equal
 * here also compare as 0 and hash alike. NoCaseHash and NoCaseEqual depend on that agreement when
 * used together in a container. Only lowerCased makes a copy of the text.
 */
#include "core/text/no_case.h"

#include <algorithm>

#include "core/text/characters.h"
#include "core/text/text_hash.h"

namespace velmora {
namespace {

constexpr auto kSameLowered = [](auto a, auto b) { return toLowerAscii(a) == toLowerAscii(b); };

int compareLowered(auto a, auto b) {
  // Stops at the first difference or at the end of the shorter text. A text that begins the other
  // one comes first: "Ab" before "abc".
  const auto [inA, inB] = std::ranges::mismatch(a, b, kSameLowered);
  if (inA == a.end()) return inB == b.end() ? 0 : -1;
  if (inB == b.end()) return 1;
  // codeOf makes the comparison unsigned, so byte E9 comes after "z" even where char is signed.
  return codeOf(toLowerAscii(*inA)) < codeOf(toLowerAscii(*inB)) ? -1 : 1;
}

bool equalsLowered(auto a, auto b) { return std::ranges::equal(a, b, kSameLowered); }

bool endsWithLowered(auto text, auto suffix) {
  // The length test must come first: for a longer suffix the subtraction would wrap round and
  // substr would throw.
  return text.size() >= suffix.size() &&
         equalsLowered(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t findLowered(auto text, auto part) {
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), kSameLowered);
  // For an empty part the search gives the beginning, which in an empty text is also the end; the
  // second test keeps that from counting as no match.
  if (found == text.end() && !part.empty()) return text.npos;
  return static_cast<std::size_t>(found - text.begin());
}

std::size_t hashLowered(auto text) {
  TextHash hash;
  for (const auto c : text) hash.add(codeOf(toLowerAscii(c)));
  return hash.value();
}

template <typename Char>
std::basic_string<Char> lowered(std::basic_string_view<Char> text) {
  std::basic_string<Char> result(text);
  for (Char& c : result) c = toLowerAscii(c);
  return result;
}

}  // namespace

int compareNoCase(std::wstring_view a, std::wstring_view b) { return compareLowered(a, b); }
int compareNoCase(std::string_view a, std::string_view b) { return compareLowered(a, b); }

bool equalsNoCase(std::wstring_view a, std::wstring_view b) { return equalsLowered(a, b); }
bool equalsNoCase(std::string_view a, std::string_view b) { return equalsLowered(a, b); }

bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix yields a shorter piece
  // and is unequal.
  return equalsLowered(text.substr(0, prefix.size()), prefix);
}
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return equalsLowered(text.substr(0, prefix.size()), prefix);
}

bool endsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
  return endsWithLowered(text, suffix);
}
bool endsWithNoCase(std::string_view text, std::string_view suffix) {
  return endsWithLowered(text, suffix);
}

std::size_t findNoCase(std::wstring_view text, std::wstring_view part) {
  return findLowered(text, part);
}
std::size_t findNoCase(std::string_view text, std::string_view part) {
  return findLowered(text, part);
}

int findNoCaseIndex(std::string_view text, std::string_view part) {
  const std::size_t index = findNoCase(text, part);
  return index == text.npos ? -1 : static_cast<int>(index);
}

std::size_t findCharNoCase(std::string_view text, char c) {
  // The length is given because no zero follows c. A zero within the text is found where it
  // stands; only without one does the answer become the size.
  const std::size_t index = findNoCase(text, {&c, 1});
  return index == text.npos && c == '\0' ? text.size() : index;
}

std::wstring lowerCased(std::wstring_view text) { return lowered(text); }
std::string lowerCased(std::string_view text) { return lowered(text); }

std::size_t NoCaseHash::operator()(std::wstring_view text) const { return hashLowered(text); }
std::size_t NoCaseHash::operator()(std::string_view text) const { return hashLowered(text); }

}  // namespace velmora
