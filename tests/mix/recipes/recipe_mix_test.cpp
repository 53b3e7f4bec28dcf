/*
 * Runs whole mixes from recipes and checks which songs come out. The songs lie on a line where
 * position, list index and year go together, so the nearest songs to a seed are its neighbours and
 * a result can be read as a list of numbers. The recipes come from the documentation page or are
 * composed in a test from a few spices. Random numbers are seeded for each fixture, and feed
 * libraries, which are global, are cleared after it. The last test ties the built-in recipe to the
 * plain mix it has to equal.
 */
#include "mix/recipes/recipe_mix.h"

#include <gmock/gmock.h>

#include "core/random.h"
#include "core/text/encoding.h"
#include "mix/distances/seed_distance.h"
#include "mix/mix_fixtures.h"
#include "mix/recipes/distances/weight_distances.h"
#include "mix/recipes/feeds/feed_libraries.h"
#include "mix/recipes/feeds/feed_spice.h"
#include "mix/recipes/recipe_list.h"
#include "mix/runs/make_mix.h"
#include "support/loopback.h"
#include "support/project_folders.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The page is test data as well: the tests rely on the names, number and inputs of its recipes.
const std::string kRecipePage = std::string(kSourceFolder) + "/docs/recipes.md";

// Runs the examples of the documentation on a line of songs. Those from 50 on are of this century.
class Recipes : public testing::Test {
 protected:
  Recipes() {
    seedRandom(1);
    // Index i is both the position and the year less 1950, so index 50 is the year 2000.
    for (int i = 0; i < 100; ++i) line.push_back(addSongAt(library, i, {.year = 1950 + i}));
    recipes.load(kRecipePage);
  }
  // Feeds loaded by one test would otherwise join the mixes of the next.
  ~Recipes() override { feedLibraries().clear(); }

  Recipe& named(const std::wstring& name) {
    Recipe* recipe = recipes.findRecipe(name);
    // The exception fails the test at once, where a null pointer would be dereferenced.
    if (!recipe) throw std::runtime_error("no such recipe");
    return *recipe;
  }

  Recipe& madeOf(const std::string& spices) {
    // The number of recipes loaded so far serves as a fresh name: the first one made after the
    // page's seven is "7".
    const std::string name = std::to_string(recipes.getRecipeNames().size());
    recipes.loadText("<recipe aggregate=\"on\" name=\"" + name + "\">" + spices + "</recipe>");
    return named(multiByteToWide(name));
  }

  // The size counts tracks, and the seeds are given as indexes into the line.
  std::vector<int> mix(Recipe& recipe, int size, std::vector<int> seedPositions = {0}) {
    Songs seeds;
    for (const int position : seedPositions) seeds.push_back(line[position]);
    return positionsOf(mixFromSeedsWithRecipe(library, seeds, recipe, {{size}}, true));
  }

  // From 50 on this counts the songs of the years since 2000, and from 1000 on the songs of the
  // feed.
  static auto countFrom(int first, const std::vector<int>& positions) {
    return std::ranges::count_if(positions, [&](int position) { return position >= first; });
  }

  Library library;
  Songs line;
  RecipeList recipes;
};

TEST_F(Recipes, LoadFromDiskAndFromTheWebAlike) {
  // Serves the same page over HTTP, so that both ways of loading must give equal names.
  const CannedWebServer server("HTTP/1.0 200 OK\r\n\r\n" +
                               readTextFile(multiByteToWide(kRecipePage)));
  RecipeList fromWeb;
  ASSERT_TRUE(fromWeb.load(wideToMultiByte(server.url(L"/recipes"))));
  EXPECT_EQ(fromWeb.getRecipeNames(), recipes.getRecipeNames());
  EXPECT_EQ(recipes.getRecipeNames().size(), 7u);
  EXPECT_TRUE(named(L"Close to home").isDefault());
  EXPECT_FALSE(fromWeb.load(kRecipePage + ".missing"));
}

TEST_F(Recipes, VarietyAndJitterReachFurtherThanThePlainMix) {
  const auto varied = mix(named(L"Close to home"), 10);
  EXPECT_EQ(varied.front(), 0);
  // Variety skips songs but keeps the rest in order of distance. Without it the ten would be 0 to
  // 9, so a last song beyond 20 shows the skipping.
  EXPECT_TRUE(std::ranges::is_sorted(varied));
  EXPECT_GT(varied.back(), 20);

  // The jitter adds up to 1000, which is the distance of nine or ten steps along the line.
  const auto shaken = mix(named(L"Shaken"), 10);
  EXPECT_FALSE(std::ranges::is_sorted(shaken));
  // Even with the full jitter added, the ten nearest songs stay ahead of those from 14 on.
  EXPECT_EQ(countFrom(14, shaken), 0);
}

TEST_F(Recipes, ModifiersHeedInputsAndTheSeed) {
  Recipe& newerFirst = named(L"Newer first");
  EXPECT_THAT(mix(newerFirst, 4), ElementsAre(0, 50, 51, 52));
  // The cast relies on the recipe's first input being a checkbox. Unchecked, the recipe falls back
  // to plain distance.
  static_cast<CheckboxInput&>(*newerFirst.inputs()[0]).checked = false;
  EXPECT_THAT(mix(newerFirst, 4), ElementsAre(0, 1, 2, 3));
  // Seed 30 is of 1980, and song 40 of 1990 is the one ten years later.
  EXPECT_THAT(mix(named(L"Ten years on"), 1, {30}), ElementsAre(40));
}

TEST_F(Recipes, SeveralSeedsArePooledOnlyWhenTheDistanceCanBlend) {
  const auto modifier = [&](const std::string& condition) -> Recipe& {
    return madeOf(R"(<spice type="modifier"><spice type="acoustic"/><modifier weight="2" cond=")" +
                  condition + R"("/></spice>)");
  };
  EXPECT_GT(countFrom(50, mix(modifier("year > 0"), 12, {0, 99})), 0);
  // A condition that reads the seed cannot be blended over two seeds, so the neighbours of 99 stay
  // out. The condition above holds for each song whatever the seed and lets them in.
  EXPECT_EQ(countFrom(50, mix(modifier("seed year > 0"), 12, {0, 99})), 0);
}

TEST_F(Recipes, AConstraintKeepsItsShareUntilItsCutoff) {
  // One in four of 20 songs is 5.
  EXPECT_EQ(countFrom(50, mix(named(L"One in four"), 20)), 5);

  const std::string newOnly =
      R"(<spice type="acoustic"/><spice type="constraint" constraint="year >= 2000" cutoff=)";
  EXPECT_THAT(mix(madeOf(newOnly + R"("0"/>)"), 3), ElementsAre(0, 50, 51))
      << "the seed is protected";
  // With the cutoff at 3 the constraint no longer holds in a mix of this size, and the nearest
  // songs return.
  EXPECT_LT(mix(madeOf(newOnly + R"("3"/>)"), 3).back(), 10);
}

TEST_F(Recipes, AConstraintCountsEachStateOfAPooledRunApart) {
  // With min and max both 50, exactly half of the 12 songs must be of odd years. As 1950 is even,
  // those are the odd positions.
  Recipe& recipe = madeOf(R"(<spice type="acoustic"/>
      <spice type="constraint" constraint="year % 2 = 1" min="50" max="50" scale="100" cutoff="0"/>)");
  for (int round = 0; round < 10; ++round) {
    const auto positions = positionsOf(mixFromSeedsWithRecipe(
        library, Songs{line[10], line[50], line[90]}, recipe, {{12}}, false));
    EXPECT_EQ(std::ranges::count_if(positions, [](int position) { return position % 2 == 1; }), 6);
  }
}

TEST_F(Recipes, BumpersTakeTurnsAfterEveryGap) {
  for (const int position : {98, 99}) line[position]->track = 99;
  // A bumper comes after each three songs and does not count towards the size: 9 songs and 2
  // bumpers make 11. None follows the last three, as the mix is complete.
  EXPECT_THAT(mix(named(L"Radio"), 9), ElementsAre(0, 1, 2, 99, 3, 4, 5, 98, 6, 7, 8));
}

TEST_F(Recipes, FeedSongsJoinWithinTheirLimits) {
  const TempDir folder;
  Library feed;
  for (int i = 0; i < 40; ++i) addSongAt(feed, 1000 + i, {.fingerprint = makeFingerprint(i)});
  // Gives the user's library a twin of the feed's first song.
  line[5]->setFingerprint(makeFingerprint(0));
  for (const wchar_t* name : {L"new.ZBFEED", L".zbfeed", L"._new.zbfeed", L"new.zblib"})
    ASSERT_TRUE(feed.save(folder.path(name)));
  writeFile(folder.path(L"broken.zbfeed"), "x");

  scanFeedFolder(library, folder.path());
  // Of the five files, new.ZBFEED alone is loaded: the extension ignores case, names starting with
  // a dot and other extensions are passed over, and the broken file does not stop the scan.
  ASSERT_EQ(feedLibraries().size(), 1u);
  const Library& loaded = *feedLibraries()[0];
  EXPECT_FALSE(loaded.songs()[0]->has(SongFlag::excluded)) << "the user has this one";
  EXPECT_TRUE(loaded.songs()[1]->has(SongFlag::excluded));

  EXPECT_THAT(countFrom(1000, mix(named(L"Discover"), 20)),
              testing::AllOf(testing::Ge(4), testing::Le(6)));
  // The condition 0 holds for no feed song, so a mix of 200 ends with the 100 songs of the line.
  EXPECT_EQ(mix(madeOf(R"(<spice type="acoustic"/><spice type="feed" cond="0"/>)"), 200).size(),
            100u);

  ProfileMixState artists({9});
  artists.addRejector<FeedRejector>(ShareLimits{0, 0.5}, 0);
  artists.tryAddAll(
      std::vector<MixItem*>{loaded.artists()[0], loaded.artists()[1], line[0]->artist()});
  // A second feed artist would exceed the share of one half and is refused, while the user's own
  // artist passes.
  EXPECT_THAT(artists.accepted(), ElementsAre(loaded.artists()[0], line[0]->artist()));
}

TEST_F(Recipes, ARemixIgnoresEditsAndMayProtectThePreviousSongs) {
  BySongs previous(Songs{line[0]}, Songs{line[0], line[1], line[2]}, L"", 0);
  previous.addExcluded(*line[1]);
  Recipe& recipe = madeOf(R"(<spice type="acoustic"/><spice type="variety" variety="3 * 5"/>)");
  // The remix replaces the songs of previous in place, so the second call starts from the result
  // of the first.
  remixCurrentMixWithRecipe(library, previous, recipe, {{3}}, true);
  // Song 1 is present although it was excluded, and the variety of 15 drops none of the previous
  // songs because they are protected.
  EXPECT_THAT(positionsOf(previous.songs()), ElementsAre(0, 1, 2));
  remixCurrentMixWithRecipe(library, previous, recipe, {{3}}, false);
  EXPECT_GT(positionsOf(previous.songs()).back(), 5);
}

TEST_F(Recipes, AWeightTableDividesTheDistanceUnlessItsWeightIsZero) {
  const SeedSongDistance plain(level(0));
  // Artists missing from the table get the default weight 4, as song 3 shows. The weight 0 of song
  // 2 leaves its distance undivided.
  const ArtistWeightDistance weighted(makeSeedDistance(*line[0], 0),
                                      {{line[1]->artist(), 2}, {line[2]->artist(), 0}}, 4);
  EXPECT_EQ(weighted.distance(*line[1]), plain.distance(*line[1]) / 2);
  EXPECT_EQ(weighted.distance(*line[2]), plain.distance(*line[2]));
  EXPECT_EQ(weighted.distance(*line[3]), plain.distance(*line[3]) / 4);
}

TEST(OriginalRecipe, GivesThePlainMixOfStyle20) {
  const auto library = generateLibrary(500);
  const Songs seeds = {library->songs()[7]};
  const MixRules rules{{40}, {2}};
  const Songs mix = mixFromSeedsWithRecipe(*library, seeds, *makeOriginalRecipe(), rules, true);
  EXPECT_EQ(mix, makeMixFromSongs(*library, seeds, {rules, 20, 0, true}));
  // Shows that the style makes a difference here; otherwise the equality above would prove little.
  EXPECT_NE(mix, makeMixFromSongs(*library, seeds, {rules, 0, 0, true}));
}

}  // namespace
}  // namespace velmora
