/*
 * Loads power words from short texts and checks how they change parsing. A line with "=" makes an
 * alias for a single word, one with ":" defines a word by an expression, and one with a name in
 * square brackets fills the next expression field, which filters and columns can use. Reading
 * replaces the words of the reading before, whereas expression fields pile up until they are
 * cleared.
 */
#include "library/filters/expression_fields.h"
#include "sample_songs.h"

namespace velmora {
namespace {

using PowerWords = SampleSongs;

// Slots count from 0 and follow each other in the enum, so slot 9 is lastExpression.
FilterField expressionField(int slot) {
  return static_cast<FilterField>(static_cast<int>(FilterField::firstExpression) + slot);
}

TEST_F(PowerWords, AnAliasStandsForOneWordAndIsMatchedWithCase) {
  // The later "oldies" wins. An alias is replaced once only, so "twice" ends as the text "oldies".
  // It can take the place of a field such as "genre" but not of the operator "or".
  readPowerWords(
      "oldies = 1\r\n"
      "  oldies =  YEAR \r\n"
      "plus = and\n"
      "equals = is\n"
      "position = listsize\n"
      "genre = album\n"
      "or = and\n"
      "twice = oldies\n"
      "age : 2005 - oldies\n"
      "years = age\n");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"oldies > 1990 plus position = 2", "((listsize) = (2)) && ((year) > (1990))"},
      {"Oldies", "\"Oldies\""},
      {"equals", "\"is\""},
      {"genre", "song[0]"},
      {"vbr or drm", "(vbr) || (hasdrm)"},
      {"twice", "\"oldies\""},
      {"years", "(2005)-(year)"},
  };
  for (const auto& [text, tree] : cases) EXPECT_EQ(parse(text)->print(), tree) << text;
}

TEST_F(PowerWords, AWordTakesTheStatedTypeOrThatOfItsExpression) {
  // The type may be in any case and is optional. "numb" is no type, so it becomes part of the
  // text. "either" serves as a number and as text.
  readPowerWords(
      "rock : ADJ genre contains \"rock\"\n"
      "hits : noun\trating >= 4\n"
      "fromAlbum : num album\n"
      "trackText : str track\n"
      "either : mor album\n"
      "recent : year > 1990\n"
      "decade : year - year % 10\n"
      "label : numb artist\n"
      "heading : title\n"
      "_nineties : filter nineties\n");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"recent rock hits by ann", "1"},
      {"seed rock songs", "0"},
      {"fromAlbum + 1", "2000"},
      {"trackText title", "7 Harbour Lights"},
      {"either > 1998 and either endswith live", "1"},
      {"seed decade - decade", "-20"},
      {"label twice", "numb Ann Marlow twice"},
      {"seed heading", "Gravel"},
      {"_nineties without seed _nineties", "1"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(textOf(text), value) << text;
  // An adjective may stand before a noun but not after it.
  EXPECT_FALSE(parseExpression("hits rock"));
}

TEST_F(PowerWords, BadLinesAreSkippedAndReadingAgainForgetsTheOldWords) {
  readPowerWords("old : 1\nolder = year\n");
  const ExprPtr keptTree = parse("old");
  // The run of 2047 signs fills one reading of a line, so what follows counts as a new line and
  // "good" is defined.
  readPowerWords("empty:\nblank = \n= year\nlone\nloud : tempo > 120\n[open year\n" +
                 std::string(2047, '#') + "good : 2");
  for (const std::string word : {"old", "older", "empty", "blank", "lone", "loud"}) {
    // A word that was not defined, or was forgotten, is plain text and gives itself.
    EXPECT_EQ(textOf(word), word);
  }
  EXPECT_EQ(textOf("good"), "2");
  EXPECT_FALSE(hasExpressionField(expressionField(0)));
  // A tree parsed earlier must keep working after the word it was built from is gone.
  EXPECT_EQ(context.evaluateNumber(*keptTree), 1);

  // A missing file forgets the old words too.
  readPowerWordsFile(TempDir().path(L"missing.txt"));
  EXPECT_EQ(textOf("good"), "good");
}

TEST_F(PowerWords, WordsBuiltOnWordsStopGrowing) {
  std::string file = "sum : 1\nwords : a\n";
  // Each line uses the word as defined so far, so it doubles. Once the result would be too big the
  // line is skipped and the last good meaning stays: after 13 doublings the sum is 8192, and the
  // text, growing from n to 2n + 1 letters, has 16383.
  for (int i = 0; i < 64; ++i) file += "sum : sum + sum\nwords : words words\n";
  readPowerWords(file);
  EXPECT_EQ(numberOf("sum"), 8192);
  EXPECT_EQ(numberOf("strlen(words)"), 16383);
}

TEST_F(PowerWords, ExpressionFieldsServeFiltersAndColumns) {
  // The "#" makes a field numeric. The broken line takes up no slot, and the second "Energy" gets
  // slot 1 of its own and leaves slot 0 as it was.
  readPowerWords("[Energy]#bitrate / 100\n[Broken]year +\n[Energy]year\n[Who]artist title\n");
  EXPECT_EQ(getFieldType(expressionField(0)), FieldType::number);
  EXPECT_EQ(getFieldText(song, expressionField(0)), L"1.920000");
  EXPECT_EQ(getFieldType(expressionField(1)), FieldType::text);
  EXPECT_EQ(getFieldText(song, expressionField(2)), L"Ann Marlow Harbour Lights");
  EXPECT_FALSE(hasExpressionField(expressionField(3)));

  SongFilter filter;
  // Slot 0 holds 1.92 yet equals 1, so the comparison drops the fraction. The seed's 1972 does not
  // end in 99.
  filter.setConditions({{expressionField(0), NumberOperator::equals, L"1"},
                        {expressionField(1), TextOperator::endsWith, L"99"}});
  EXPECT_TRUE(filter.matchesChain(&library, &song));
  EXPECT_FALSE(filter.matchesChain(&library, &seed));
}

TEST_F(PowerWords, TenExpressionFieldsOutlastTheFileUntilCleared) {
  // Each reading adds one field to those already there, until all ten slots are taken and an
  // eleventh is refused.
  for (int i = 0; i < 10; ++i) readPowerWords("[n]#" + std::to_string(i));
  EXPECT_FALSE(defineExpressionField("n", "10", FieldType::number));
  EXPECT_EQ(getFieldNumber(song, FilterField::lastExpression), 9);

  clearExpressionFields();
  // A cleared slot counts as text, and the next definition starts again from the first slot.
  EXPECT_EQ(getFieldType(FilterField::lastExpression), FieldType::text);
  EXPECT_TRUE(defineExpressionField("n", "10", FieldType::number));
  EXPECT_EQ(getFieldNumber(song, FilterField::firstExpression), 10);
}

}  // namespace
}  // namespace velmora
