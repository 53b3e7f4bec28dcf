/*
 * Matches names by folded characters, that is with accents stripped and then lowered. compareLoose
 * draws one key at a time from each text through takeKey, while hashLoose adds the folded
 * characters to a TextHash. The searches and looseKey share the folding but differ in what they
 * skip. The lookup tables are filled at compile time and indexed by character code.
 */
#include "core/text/loose.h"

#include <algorithm>
#include <array>

#include "core/text/characters.h"
#include "core/text/no_case.h"
#include "core/text/text_hash.h"

namespace velmora {
namespace {

struct AccentRange {
  std::size_t first;
  std::size_t last;
  char plain;
};

// Stored libraries are grouped by this table, gaps and oddities included.
constexpr AccentRange kAccentRanges[] = {
    {154, 154, 's'}, {180, 180, 'a'}, {192, 196, 'A'}, {199, 199, 'C'}, {200, 203, 'E'},
    {204, 207, 'I'}, {209, 209, 'N'}, {210, 214, 'O'}, {217, 220, 'U'}, {221, 221, 'Y'},
    {224, 228, 'a'}, {231, 231, 'c'}, {232, 235, 'e'}, {236, 239, 'i'}, {241, 241, 'n'},
    {242, 246, 'o'}, {249, 252, 'u'}, {253, 253, 'y'}, {255, 255, 'y'}, {269, 269, 'c'},
    {345, 345, 'r'}};

// By code; 0 where there is no accent to strip.
constexpr auto kPlainLetters = [] {
  // Sized by the last range, which must therefore hold the highest code: 345 gives 346 entries.
  std::array<char, std::end(kAccentRanges)[-1].last + 1> letters{};
  for (const auto& range : kAccentRanges) {
    for (std::size_t code = range.first; code <= range.last; ++code) letters[code] = range.plain;
  }
  return letters;
}();

constexpr auto kIsLoosePunctuation = [] {
  std::array<bool, 128> table{};
  for (const char c : std::string_view(R"(-,"'.:_;/\+!()[]?)")) table[codeOf(c)] = true;
  return table;
}();

std::wstring_view skipSpaces(std::wstring_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  return text;
}

constexpr int kNoKey = -1;

// Takes the next character that counts off the text, and gives it folded. A run of white space
// counts as its first character, unless it ends the text.
inline int takeKey(std::wstring_view& text) {
  while (!text.empty()) {
    const wchar_t c = text.front();
    text.remove_prefix(1);
    if (isSpace(c)) {
      // In "a  b" the run gives one key. In "a !" the space still counts, because punctuation
      // follows it.
      text = skipSpaces(text);
      return text.empty() ? kNoKey : c;
    }
    if (!isLoosePunctuation(c)) return foldLoose(c);
  }
  return kNoKey;
}

}  // namespace

wchar_t stripAccent(wchar_t c) {
  const char plain = codeOf(c) < kPlainLetters.size() ? kPlainLetters[codeOf(c)] : '\0';
  return plain != '\0' ? static_cast<wchar_t>(plain) : c;
}

wchar_t foldLoose(wchar_t c) { return toLowerAscii(stripAccent(c)); }

bool isLoosePunctuation(wchar_t c) {
  return codeOf(c) < kIsLoosePunctuation.size() && kIsLoosePunctuation[codeOf(c)];
}

int compareLoose(std::wstring_view a, std::wstring_view b) {
  for (int key = takeKey(a); key != kNoKey; key = takeKey(a)) {
    const int other = takeKey(b);
    if (other == kNoKey) return 1;
    if (other != key) return key - other;
  }
  // The first text is used up, and only punctuation may be left in the second: "ab" against "ab "
  // gives -1, the reverse 0.
  return std::ranges::all_of(b, isLoosePunctuation) ? 0 : -1;
}

std::size_t hashLoose(std::wstring_view text) {
  TextHash hash;
  for (const wchar_t c : text) {
    // White space is left out altogether, since compareLoose can ignore it at the end: "ab" and
    // "ab " need the same hash.
    if (!isSpace(c) && !isLoosePunctuation(c)) hash.add(codeOf(foldLoose(c)));
  }
  return hash.value();
}

int findLoose(std::wstring_view text, std::wstring_view part) {
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                 [](wchar_t a, wchar_t b) { return foldLoose(a) == foldLoose(b); });
  // An empty part is found at 0, even in an empty text, where the match is also the end.
  return found == text.end() && !part.empty() ? -1 : static_cast<int>(found - text.begin());
}

int findLooseFolded(std::wstring_view text, std::wstring_view foldedPart) {
  for (std::size_t start = 0;; ++start) {
    // What is still to be matched from this start. The part must hold no punctuation: that is
    // skipped in the text and so could never match.
    std::wstring_view wanted = foldedPart;
    for (std::size_t i = start; !wanted.empty(); ++i) {
      // Too few characters are left for the rest of the part, and a later start would have no more
      // of them, so the whole search ends.
      if (i + wanted.size() > text.size()) return -1;
      // Skipped punctuation belongs to the match, even in front: "abc" is found in "(abc" at 0.
      if (isLoosePunctuation(text[i])) continue;
      if (foldLoose(text[i]) != wanted.front()) break;
      wanted.remove_prefix(1);
    }
    if (wanted.empty()) return static_cast<int>(start);
  }
}

std::wstring looseKey(std::wstring_view text) {
  std::wstring key;
  for (const wchar_t c : text) {
    // Looking at the key rather than the text joins spaces that punctuation parted: "The - End"
    // gives "the end". A space at the end stays.
    const bool counts = isSpace(c) ? !key.empty() && !isSpace(key.back()) : !isLoosePunctuation(c);
    if (counts) key += foldLoose(c);
  }
  return key;
}

std::wstring_view skipLeadingArticle(std::wstring_view text) {
  for (const std::wstring_view article : {L"the", L"a", L"an"}) {
    if (!startsWithNoCase(text, article)) continue;
    const std::wstring_view after = text.substr(article.size());
    const std::wstring_view name = skipSpaces(after);
    // White space must follow the article. "An Hour" fails for "a", as "n Hour" has none in front,
    // and then succeeds for "an"; "The" alone is returned whole.
    if (!name.empty() && name.size() < after.size()) return name;
  }
  return text;
}

}  // namespace velmora
