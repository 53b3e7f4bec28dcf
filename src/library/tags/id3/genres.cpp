/*
 * Holds the numbered genre names of ID3 and translates between numbers and names. A name's
 * position in the table is its number, so entries must not be moved or removed. normalizeGenre()
 * turns the text of a genre frame into a plain name, and findGenreIndex() goes the other way, from
 * a name to its number.
 */
#include "library/tags/id3/genres.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/text/characters.h"
#include "core/text/no_case.h"
#include "core/text/tidy.h"

namespace velmora {
namespace {

// The misspellings are those that other programs write and expect.
// clang-format off
constexpr std::array<std::wstring_view, 148> kGenreNames = {
    L"Blues", L"Classic Rock", L"Country", L"Dance", L"Disco", L"Funk", L"Grunge", L"Hip-Hop",
    L"Jazz", L"Metal", L"New Age", L"Oldies", L"Other", L"Pop", L"R&B", L"Rap", L"Reggae", L"Rock",
    L"Techno", L"Industrial", L"Alternative", L"Ska", L"Death Metal", L"Pranks", L"Soundtrack",
    L"Euro-Techno", L"Ambient", L"Trip-Hop", L"Vocal", L"Jazz+Funk", L"Fusion", L"Trance",
    L"Classical", L"Instrumental", L"Acid", L"House", L"Game", L"Sound Clip", L"Gospel", L"Noise",
    L"AlternRock", L"Bass", L"Soul", L"Punk", L"Space", L"Meditative", L"Instrumental Pop",
    L"Instrumental Rock", L"Ethnic", L"Gothic", L"Darkwave", L"Techno-Industrial", L"Electronic",
    L"Pop-Folk", L"Eurodance", L"Dream", L"Southern Rock", L"Comedy", L"Cult", L"Gangsta",
    L"Top 40", L"Christian Rap", L"Pop/Funk", L"Jungle", L"Native American", L"Cabaret",
    L"New Wave", L"Psychadelic", L"Rave", L"Showtunes", L"Trailer", L"Lo-Fi", L"Tribal",
    L"Acid Punk", L"Acid Jazz", L"Polka", L"Retro", L"Musical", L"Rock & Roll", L"Hard Rock",
    L"Folk", L"Folk-Rock", L"National Folk", L"Swing", L"Fast Fusion", L"Bebob", L"Latin",
    L"Revival", L"Celtic", L"Bluegrass", L"Avantgarde", L"Gothic Rock", L"Progressive Rock",
    L"Psychedelic Rock", L"Symphonic Rock", L"Slow Rock", L"Big Band", L"Chorus", L"Easy Listening",
    L"Acoustic", L"Humour", L"Speech", L"Chanson", L"Opera", L"Chamber Music", L"Sonata",
    L"Symphony", L"Booty Bass", L"Primus", L"Porn Groove", L"Satire", L"Slow Jam", L"Club",
    L"Tango", L"Samba", L"Folklore", L"Ballad", L"Power Ballad", L"Rhythmic Soul", L"Freestyle",
    L"Duet", L"Punk Rock", L"Drum Solo", L"A capella", L"Euro-House", L"Dance Hall", L"Goa",
    L"Drum & Bass", L"Club-House", L"Hardcore", L"Terror", L"Indie", L"BritPop", L"Negerpunk",
    L"Polsk Punk", L"Beat", L"Christian Gangsta Rap", L"Heavy Metal", L"Black Metal", L"Crossover",
    L"Contemporary Christian", L"Christian Rock", L"Merengue", L"Salsa", L"Thrash Metal", L"Anime",
    L"JPop", L"SynthPop",
};
// clang-format on

std::optional<std::wstring_view> genreOfNumber(std::wstring_view digits) {
  // An empty string would otherwise pass the loop and come out as genre 0, "Blues".
  if (digits.empty()) return std::nullopt;
  std::size_t number = 0;
  for (const wchar_t digit : digits) {
    if (!isAsciiDigit(digit)) return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(digit - L'0');
    // Checked after each digit, so the number stays below 148 before the next multiplication and a
    // long row of digits cannot overflow it. Leading zeros do no harm: "017" is 17.
    if (number >= kGenreNames.size()) return std::nullopt;
  }
  return kGenreNames[number];
}

}  // namespace

std::span<const std::wstring_view> id3Genres() { return kGenreNames; }

// Compares without regard to case and gives kNoGenreIndex for a name that is not in the table.
int findGenreIndex(std::wstring_view name) {
  const auto found = std::ranges::find_if(
      kGenreNames, [name](std::wstring_view genre) { return equalsNoCase(genre, name); });
  return found == kGenreNames.end() ? kNoGenreIndex : static_cast<int>(found - kGenreNames.begin());
}

// Only a number in parentheses at the start is translated; "17" or "Rock" comes back merely
// trimmed. "(17)Hard" gives "Rock", and the text behind the parenthesis is dropped. "(200)Hard"
// gives "Hard", as 200 is beyond the table, and "(200)" alone gives an empty string.
std::wstring normalizeGenre(std::wstring_view frameText) {
  const std::wstring trimmed = trimWide(frameText);
  // A view into `trimmed`, which must therefore live until the result has been copied.
  const std::wstring_view text = trimmed;
  const std::size_t close = text.find(L')');
  if (!text.starts_with(L'(') || close == std::wstring_view::npos) return std::wstring(text);
  // `close` is at least 1 here, since the text starts with the opening parenthesis, so close - 1
  // cannot wrap. For "()" there are no digits, and the rest is taken.
  return std::wstring(genreOfNumber(text.substr(1, close - 1)).value_or(text.substr(close + 1)));
}

}  // namespace velmora
