/*
 * Checks what expressions evaluate to when something is missing or cannot be computed, and when
 * names are resolved. A failure does not stop an evaluation: a substitute value takes the place of
 * the failed part, and a flag in the context records the kind of failure. Params and filters are
 * looked up by name at evaluation, so one parsed tree can give different results in different
 * contexts. The last two tests ask a tree about itself, without evaluating it.
 */
#include "filter/nodes/literal_nodes.h"
#include "filter/seed_references.h"
#include "sample_songs.h"

namespace velmora {
namespace {

using Evaluation = SampleSongs;

TEST_F(Evaluation, FailuresGiveTheirStandInsAndFlags) {
  constexpr int kNoValue = FilterContext::kNoValue;
  constexpr int kByZero = FilterContext::kDivisionByZero;
  // A failed division counts as 1, so "5 / 0 + 6 / 2" is 1 + 0. The remainder works on whole
  // numbers, which turns the divisor 0.9 into 0. In "listsize + 5 % 0" the later failure replaces
  // the earlier flag. "(listsize + 6) / 2" still gives 3, because the divisor is evaluated before
  // the dividend fails.
  const struct {
    std::string_view text;
    double value;
    int flags;
  } cases[] = {
      {"rock", 1, kNoValue},
      {"filter missing", 0, kNoValue},
      {"playlist any", 0, kNoValue},
      {"param Variety", 0, kNoValue},
      {"listsize", 0, kNoValue},
      {"seed year", 0, kNoValue},
      {"seed track is \"\"", 1, kNoValue},
      {"param variety is \"\"", 1, kNoValue},
      {"5 / 0", 1, kByZero},
      {"5 % 0.9", 1, kByZero},
      {"-2147483648 % -1", 1, kByZero},
      {"listsize + 5 % 0", 1, kByZero},
      // A division after a failure gives 0; its divisor is evaluated first.
      {"5 / 0 + 6 / 2", 1, kByZero},
      {"(listsize + 6) / 2", 3, kNoValue},
      // The name of a field or a param is an evaluation of its own, which forgets what went before.
      {"listsize + param variety", 0.25, 0},
      {"listsize + field bpm", 92.5, 0},
      // The cheaper side is never reached when the costlier decides.
      {"5 / 0 > 0 and title is other", 0, 0},
      {"5 / 0 > 0 or title is not other", 1, 0},
      {"5 / 0 > 0 and title is not other", 1, kByZero},
  };
  // Without a seed and a mix, "seed year" and "listsize" have nothing to read.
  context.seedSong = nullptr;
  context.mix = nullptr;
  for (const auto& c : cases) {
    EXPECT_EQ(numberOf(c.text), c.value) << c.text;
    // The flags must belong to this expression alone; the rows expecting 0 come after failing ones
    // and would catch a leftover.
    EXPECT_EQ(context.errorFlags, c.flags) << c.text;
  }
}

TEST_F(Evaluation, AParamIsWhatWasLastBoundToItsName) {
  context.setParam(L"variety", makeStringNode("high"));
  context.setParam(L"calm", parse("year + 1"));
  EXPECT_EQ(textOf("param variety"), "high");
  // The song's year is 1999, so the bound expression gives 2000, until loadInputs() binds the name
  // to 1.
  EXPECT_EQ(numberOf("param calm"), 2000);
  context.loadInputs({{{L"calm", 1}}});
  EXPECT_EQ(numberOf("param calm"), 1);
}

TEST_F(Evaluation, AFilterIsThatOfThePresentLibrary) {
  const ExprPtr tree = parse("filter Nineties");
  {
    // This library lives only for the block. The tree is used again after it, so it must hold the
    // filter's name and no pointer to the filter. A filter without conditions passes the seed,
    // which the sample library's own filter rejects.
    Library passing;
    passing.addFilter(std::make_unique<SongFilter>()).setName(L"nineties");
    EXPECT_EQ(FilterContext(&passing, &seed).evaluateNumber(*tree), 1);
  }
  EXPECT_EQ(FilterContext(&library, &seed).evaluateNumber(*tree), 0);

  FilterContext withoutLibrary(nullptr, &song);
  EXPECT_EQ(withoutLibrary.evaluateNumber(*tree), 0);
  EXPECT_TRUE(withoutLibrary.failed());
}

TEST_F(Evaluation, SeedReferencesAreCountedAtAnyDepth) {
  // A param that happens to be called "seeds" is no reference to the seed.
  EXPECT_EQ(countSeedReferences(*parse("listsize > param seeds")), 0);
  EXPECT_EQ(countSeedReferences(*parse("not |year - seed year| > 5 or seed unplayed")), 2);
}

TEST_F(Evaluation, OnlyWhatReadsNothingIsConstant) {
  // "seed 2" counts as constant, since a number is the same for any song.
  EXPECT_TRUE(parse("not abs(1 + seed 2) > strlen(a)")->isConstant(false));
  for (const char* text : {"1 + year", "now - 1", "field a", "param a", "filter a", "listsize"}) {
    EXPECT_FALSE(parse(text)->isConstant(false)) << text;
  }
  // With true, a param is taken as constant too, which the loop above denies for false.
  EXPECT_TRUE(parse("1 + param a")->isConstant(true));
}

}  // namespace
}  // namespace velmora
