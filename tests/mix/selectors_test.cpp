/*
 * Checks selectors by the songs they let into a mix and by the albums and artists they match. The
 * same four songs serve each test, differing in genre and year, so a result shows which condition
 * let a song through. Genres can be collected into a selector after it is made, and a name can
 * stand for a saved filter or for a genre.
 */
#include <gmock/gmock.h>

#include "mix/mix_fixtures.h"
#include "mix/runs/make_mix.h"
#include "mix/selectors/collect_genres.h"
#include "mix/selectors/filter_selector.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Selectors : public testing::Test {
 protected:
  std::vector<int> selectedBy(const SongSelector& selector) {
    // The limit of 9 exceeds the four songs, so the selector decides. It applies to the seed too:
    // song 0 can be missing from the result.
    return positionsOf(makeMixFromSongs(library, Songs{songs[0]}, {{{9}, {}, &selector}}));
  }

  // Must be declared before songs, whose initialiser adds to it.
  Library library;
  const Songs songs = {addSongAt(library, 0, {.genre = L"Jazz", .year = 1950}),
                       addSongAt(library, 1, {.genre = L"Folk", .year = 1990}),
                       addSongAt(library, 2, {.genre = L"Jazz", .year = 1990}),
                       addSongAt(library, 3, {.genre = L"Pop", .year = 1990})};
};

TEST_F(Selectors, AGenreSetPassesItsGenresOrWhileEmptyAllThatIsNotHidden) {
  GenreSet set;
  songs[2]->setFlag(SongFlag::filteredOut);
  EXPECT_THAT(selectedBy(set), ElementsAre(0, 1, 3));

  collectGenres(set, Songs{songs[0], songs[1], songs[2]});
  // Song 2 is Jazz like song 0 but stays out because of its flag.
  EXPECT_THAT(selectedBy(set), ElementsAre(0, 1));
  EXPECT_TRUE(set.matchesAlbum(*songs[1]->album()));
  EXPECT_TRUE(set.matchesArtist(*songs[1]->artist()));
  EXPECT_FALSE(set.matchesAlbum(*songs[3]->album()));
  EXPECT_FALSE(set.matchesArtist(*songs[3]->artist()));

  set.remove(*songs[0]->genre());
  // Removing a genre takes effect at the next rebuild.
  EXPECT_THAT(selectedBy(set), ElementsAre(0, 1));
  set.rebuild();
  EXPECT_THAT(selectedBy(set), ElementsAre(1));
}

TEST_F(Selectors, ANameMeansAFilterBeforeAGenre) {
  EXPECT_EQ(makeFilterSelector(library, L"Polka"), nullptr);
  const auto jazz = makeFilterSelector(library, L"jazz");
  collectGenres(*jazz, *songs[3]);
  EXPECT_THAT(selectedBy(*jazz), ElementsAre(0, 2));

  auto filter = std::make_unique<SongFilter>();
  filter->setName(L"JAZZ");
  filter->setConditions({{FilterField::year, NumberOperator::greater, L"1980"}});
  const SongFilter& recent = library.addFilter(std::move(filter));
  // The same name now finds the filter, again ignoring case, and no longer the genre.
  const auto byFilter = makeFilterSelector(library, L"jazz");
  EXPECT_THAT(selectedBy(*byFilter), ElementsAre(1, 2, 3));
  EXPECT_FALSE(byFilter->matchesArtist(*songs[0]->artist()));
  collectGenres(*byFilter, *songs[3]->album());
  // Collecting a genre narrows the filter: of songs 1, 2 and 3 just the Pop song is left.
  EXPECT_THAT(selectedBy(*byFilter), ElementsAre(3));
  // Both must agree: later than 1980 leaves 1, 2 and 3, and Jazz leaves 2.
  EXPECT_THAT(selectedBy(FilterSelector(library, &recent, jazz.get())), ElementsAre(2));
}

}  // namespace
}  // namespace velmora
