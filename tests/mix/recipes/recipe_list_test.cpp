/*
 * Loads recipes from literal text and checks both the resulting list and the faults reported on
 * standard output. A faulty spice is reported and the loading goes on, so a recipe survives as
 * long as it still has a distance. Where several distances stand side by side, the last one
 * counts. The report texts are compared exactly, so a change of wording or order in the loader
 * shows up here.
 */
#include "mix/recipes/recipe_list.h"

#include <gmock/gmock.h>

#include "mix/recipes/recipe.h"
#include "mix/runs/mix_context.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Returns what the loader printed. The list keeps its recipes between calls.
std::string reportsOfLoading(RecipeList& list, const std::string& text) {
  testing::internal::CaptureStdout();
  list.loadText(text);
  return testing::internal::GetCapturedStdout();
}

TEST(RecipeList, ReadsElementsThatFollowEachOtherDirectly) {
  RecipeList list;
  EXPECT_EQ(
      reportsOfLoading(
          list,
          R"(<recipe name="b" aggregate="on"><spice type="fixed"/><spice type="ACOUSTIC"></spice></recipe>)"
          R"(<recipe name="A" aggregate="on"><spice type="fixed"/><!-- <spice type="acoustic"/> --></recipe>)"),
      "");
  // The names come back sorted, not in the order of loading. Spice types ignore case, as ACOUSTIC
  // shows, but recipe names do not, as the lookup of "a" shows.
  EXPECT_THAT(list.getRecipeNames(), ElementsAre(L"A", L"b"));
  EXPECT_TRUE(list.findRecipe(L"b")->shouldBlend()) << "the later distance counts";
  // The acoustic spice in the comment must not be read; it would replace the fixed distance and
  // make this recipe blend.
  EXPECT_FALSE(list.findRecipe(L"A")->shouldBlend());
  EXPECT_EQ(list.findRecipe(L"a"), nullptr);
}

TEST(RecipeList, TheLastNestedDistanceIsTheOneKept) {
  RecipeList list;
  reportsOfLoading(list, R"(<recipe name="R"><spice type="associations">)"
                         R"(<spice type="fixed" distance="5"/><spice type="variety"/>)"
                         R"(<spice type="fixed" distance="7"/><spice type="variety"/>)"
                         R"(</spice></recipe>)");
  Library library;
  Song& song = addSong(library);
  MixContext context(library);
  const SpiceRun run{context, library, RunKind::mix};
  // The variety spices are no distances, so they do not displace the 7 that replaced the 5.
  EXPECT_EQ(list.findRecipe(L"R")->distanceForSeed(run, song)->distance(song), 7);
}

TEST(RecipeList, ReportsEachFaultAndKeepsTheRecipe) {
  // A spice that cannot be set up adds these two lines after the reports of its own faults.
  const auto unable = [](const std::string& type) {
    return "[R] Spice " + type + " was unable to initialize\n[R] Invalid spice type: " + type +
           "\n";
  };
  // Faults within one spice are reported together, as with the modifier's condition and weight. A
  // bad acoustic style, variety or feed limit gives one line, without the two of unable. The
  // unknown input is skipped, which leaves its end tag unexpected.
  const std::pair<const char*, std::string> cases[] = {
      {R"(<input type="dial"></input>)",
       "[R] Unknown control type: dial\n[R] Unexpected tag: \"/input\"\n"},
      {R"(<spice type="lyrics"/>)", "[R] Invalid spice type: lyrics\n"},
      {R"(<spice type="acoustic" style="1 +"/>)", "[R] Acoustic style 1 + is invalid.\n"},
      {R"(<spice type="variety" variety="("/>)", "[R] Variety condition ( is invalid.\n"},
      {R"(<spice type="jitter"><spice type="variety"/></spice>)",
       "[R] Jitter spice contains no core distance\n" + unable("jitter")},
      {R"(<spice type="associations"/>)",
       "[R] Association spice contains no core distance\n" + unable("associations")},
      {R"(<spice type="combo"/>)", unable("combo")},
      {R"(<spice type="modifier"><spice type="fixed"/><modifier cond="(" weight="0"/></spice>)",
       "[R] Modifier condition ( is invalid.\n[R] Modifier weight 0 is invalid.\n" +
           unable("modifier")},
      {R"(<spice type="bumper" restrict="-1" cond="1"/>)",
       "[R] Bumper restriction -1 is invalid.\n" + unable("bumper")},
      {R"(<spice type="constraint" max="(" constraint="("/>)",
       "[R] Constraint max ( is invalid.\n[R] Constraint ( is invalid.\n" + unable("constraint")},
      {R"(<spice type="feed" minPercent="("/>)", "[R] Feed min ( is invalid.\n"},
  };
  for (const auto& [fault, reports] : cases) {
    RecipeList list;
    // The fixed distance in front keeps the recipe valid whichever fault follows, so that
    // findRecipe can find it.
    const std::string text =
        R"(<recipe name="R"><spice type="fixed"/>)" + std::string(fault) + "</recipe>";
    EXPECT_EQ(reportsOfLoading(list, text), reports);
    EXPECT_NE(list.findRecipe(L"R"), nullptr) << fault;
  }
}

TEST(RecipeList, RefusesNestingThatWouldOverflowTheStack) {
  std::string opening, closing;
  // The one real distance sits below 10,000 levels. Refusing the nesting therefore leaves the
  // recipe without a distance, and unlike the recipes above it is dropped.
  for (int depth = 0; depth < 10'000; ++depth) {
    opening += R"(<spice type="combo">)";
    closing += "</spice>";
  }
  RecipeList list;
  // Just the end is compared, which leaves open what is reported about the nesting itself.
  EXPECT_THAT(reportsOfLoading(list, R"(<recipe name="R">)" + opening + R"(<spice type="fixed"/>)" +
                                         closing + "</recipe>"),
              testing::EndsWith("[R] Recipe has no distance\nFailed to initialize recipe: R\n"));
  EXPECT_TRUE(list.getRecipeNames().empty());
}

}  // namespace
}  // namespace velmora
