/*
 * Tests how songs are picked by an expression, first from a list handed in and then through
 * filters that are linked or refer to each other. The fixture's Nineties filter supplies a second
 * condition: the song of 1999 passes it and the seed of 1972 does not.
 */
#include "filter/expression_song_filter.h"
#include "filter/select_songs.h"
#include "sample_songs.h"

namespace velmora {
namespace {

using Selection = SampleSongs;
using Songs = std::vector<Song*>;

TEST_F(Selection, KeepsTheSongsThatPassBothFilterAndExpression) {
  Song& accented = addSong(library, {.title = L"Caf\u00E9", .year = 1991});
  const Songs songs{&seed, &accented, &song};
  const SongFilter* nineties = library.findFilterByName(L"Nineties");

  // The accented song was given no track number and drops out, while tracks 2 and 7 both count as
  // true.
  EXPECT_EQ(selectSongsByExpression(L"track", &library, songs), (Songs{&seed, &song}));
  EXPECT_EQ(selectSongsByExpression(L"track", &library, songs, nineties), Songs{&song});
  EXPECT_EQ(selectSongsByExpression(L"title is \"caf\u00E9\"", &library, songs), Songs{&accented});
  EXPECT_EQ(selectSongsByExpression(L"vbr", &library, songs), Songs{});
  // Text that does not parse gives no list at all, unlike the empty list above, which means that
  // no song passed.
  EXPECT_EQ(selectSongsByExpression(L"year >", &library, songs), std::nullopt);
}

TEST_F(Selection, AnExpressionFilterIgnoresFailuresAndNegationButNotItsChain) {
  ExpressionSongFilter filter(parse("some text"));
  filter.setNegate(true);
  // The seed passes despite the negation, so only the next filter in the chain can turn it away
  // below.
  EXPECT_TRUE(filter.matchesChain(&library, &seed));
  filter.setNext(library.findFilterByName(L"Nineties"));
  EXPECT_TRUE(filter.matchesChain(&library, &song));
  EXPECT_FALSE(filter.matchesChain(&library, &seed));
}

TEST_F(Selection, ARingThroughAnExpressionFilterEnds) {
  SongFilter& plain = library.addFilter(std::make_unique<SongFilter>());
  plain.setName(L"plain");
  plain.setConditions({{FilterField::filter, ReferenceOperator::matches, L"ring"}});
  // Each filter asks for the other, and the year settles the outcome: 1999 is past 1990, 1972 is
  // not.
  auto ring = std::make_unique<ExpressionSongFilter>(parse("filter plain and year > 1990"));
  library.addFilter(std::move(ring)).setName(L"ring");

  EXPECT_TRUE(plain.matchesChain(&library, &song));
  EXPECT_FALSE(plain.matchesChain(&library, &seed));
}

}  // namespace
}  // namespace velmora
