/*
 * Puts a title into title case word by word. titleCase trims the text, splits it at white space
 * and joins the results with single spaces; titleCaseWord settles each word by the first rule that
 * fits: small word, fixed spelling, then plain capitals. Both lists are matched without regard to
 * case, and the spelling in the list is what comes out.
 */
#include "core/text/title_case.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/text/characters.h"
#include "core/text/no_case.h"
#include "core/text/tidy.h"

namespace velmora {
namespace {

constexpr std::wstring_view titleSmallWords[] = {
    L"a",   L"and", L"an", L"as",  L"at", L"but", L"by", L"for", L"in",  L"'n'", L"n'",
    L"nor", L"of",  L"o'", L"on",  L"or", L"the", L"to", L"der", L"und", L"de",  L"du",
    L"et",  L"la",  L"le", L"les", L"un", L"une", L"y",  L"con", L"di",  L"da",  L"del"};

constexpr std::wstring_view titleFixedWords[] = {
    L"vs",  L"vs.",  L"feat", L"featuring", L"feat.", L"DJ",   L"MC",  L"TV", L"MTV",
    L"EP",  L"LP",   L"I",    L"II",        L"III",   L"IIII", L"IV",  L"V",  L"VI",
    L"VII", L"VIII", L"IX",   L"X",         L"BWV",   L"YMCA", L"NYC", L"R&B"};

std::optional<std::wstring> listedSpelling(std::span<const std::wstring_view> list,
                                           std::wstring_view word) {
  for (const std::wstring_view listed : list) {
    if (equalsNoCase(listed, word)) return std::wstring(listed);
  }
  return std::nullopt;
}

// The flag stays up until a letter uses it, so "(live)" gives "(Live)", and "jean-PAUL" gives
// "Jean-Paul". An apostrophe does not raise it: "don't" gives "Don't".
std::wstring capitalised(std::wstring_view word) {
  std::wstring result(word);
  bool atStart = true;
  for (wchar_t& c : result) {
    if (isLetter(c)) {
      c = atStart ? toUpperAscii(c) : toLowerAscii(c);
      atStart = false;
    } else if (c == L'.' || c == L'-') {
      atStart = true;
    }
  }
  return result;
}

}  // namespace

std::wstring titleCaseWord(std::wstring_view word, bool firstOrLast, bool useSmallWords) {
  if (auto small = listedSpelling(titleSmallWords, word); small && useSmallWords) {
    // Only the first character is raised: "the" gives "The", while "'n'" starts with an apostrophe
    // and stays as it is.
    if (firstOrLast) small->front() = toUpperAscii(small->front());
    return *small;
  }
  // Position plays no part here, so "feat." stays small even as the first word.
  return listedSpelling(titleFixedWords, word).value_or(capitalised(word));
}

std::wstring titleCase(std::wstring_view text, bool useSmallWords) {
  const auto isGap = [](wchar_t c) { return isSpace(c); };
  const std::wstring title = trimWide(text);
  std::wstring result;
  for (auto start = title.begin(); start != title.end();) {
    const auto end = std::find_if(start, title.end(), isGap);
    const bool isFirst = start == title.begin();
    if (!isFirst) result += L' ';
    result += titleCaseWord({start, end}, isFirst || end == title.end(), useSmallWords);
    start = std::find_if_not(end, title.end(), isGap);
  }
  return result;
}

}  // namespace velmora
