/*
 * Pins down the expression language: which sentences parse, how their trees print and what they
 * evaluate to for the sample song. Two tables hold the accepted and the rejected sentences, and
 * each accepted one is checked on the parsed tree and on its clone. Further tests cover the depth
 * limit and the scanner modes. The printed tree shows grouping and operand order, which a value
 * alone could hide.
 */
#include "sample_songs.h"
#include "support/captured_log.h"

namespace velmora {
namespace {

using Grammar = SampleSongs;
using namespace std::string_view_literals;

struct Sentence {
  // A view can carry a zero byte, which one sentence needs: with the sv suffix its text goes on
  // after the \0, and the parser must stop there and give 1 + 2.
  std::string_view text;
  // What print() gives. Operators put their operands in brackets, while some nodes, such as strcat
  // and icontains, print a bare name, so for those only the value tells more.
  std::string_view tree;
  // The result as text: whole numbers plain, others with six decimals, and 1 or 0 for a condition.
  std::string_view value;
};

// The sample song has year 1999, track 7 and disk "1/2". Operators of one level group from the
// left: 24 / 4 * 3 % 5 goes 6, 18, 3. The remainder cuts both sides to whole numbers and keeps the
// sign of the left one, so 7.9 % 2.5 is 7 % 2 = 1, and -7 % 3 is -1. A whole number too large for
// an int stops at 2147483647, but with a decimal point it keeps its size. Comparing track with
// disk by "=" is numeric, by "is" textual.
constexpr Sentence kSentences[] = {
    // Numbers and their precedence.
    {"2.5", "2.500000", "2.500000"},
    {"-.5 + 3.", "(-0.500000)+(3)", "2.500000"},
    {"99999999999", "2147483647", "2147483647"},
    {"3000000000.0", "3000000000.000000", "3000000000.000000"},
    {"1 + 2 * 3", "(1)+((2)*(3))", "7"},
    {"(1 + 2) * 3", "((1)+(2))*(3)", "9"},
    {"10 - 4 - 3", "((10)-(4))-(3)", "3"},
    {"5 - -3", "(5)-(-3)", "8"},
    {"24 / 4 * 3 % 5", "(((24)/(4))*(3))%(5)", "3"},
    {"1 + -7 % 3", "(1)+((-7)%(3))", "0"},
    {"7.9 % 2.5", "(7.900000)%(2.500000)", "1"},
    {"1 minute + 2 MINUTES", "((1)*(60))+((2)*(60))", "180"},
    {"1 hour + 2 hours", "((1)*(3600))+((2)*(3600))", "10800"},
    {"1 day + 2 days", "((1)*(86400))+((2)*(86400))", "259200"},
    {"1 week - 2 weeks", "((1)*(604800))-((2)*(604800))", "-604800"},
    {"abs(track - 9)", "abs((song[4])-(9))", "2"},
    {"|1 - |track - 9| |", "abs((1)-(abs((song[4])-(9))))", "1"},
    {"strlen(\"caf\xE9\") * strlen(track)", "(\"caf\xE9\" strlen)*(song[4] strlen)", "4"},
    {"listsize", "listsize", "2"},

    // Texts.
    {"\"a and\nb\"", "\"a and\nb\"", "a and\nb"},
    {"andrew \"b\" order_2", "\"andrew b order_2\"", "andrew b order_2"},
    {"artist \"-\" title", "strcat", "Ann Marlow - Harbour Lights"},
    {"na\xEFve", "\"na ve\"", "na ve"},
    {"\"a\\b\"", "\"a b\"", "a b"},
    {"\t1 &:#+\r\n2\0 + 3"sv, "(1)+(2)", "3"},

    // Values, and the seed.
    {"field mood", "field \"mood\"", "calm"},
    {"field bpm * 2", "(field \"bpm\")*(2)", "185"},
    {"param variety", "param \"variety\"", "0.250000"},
    {"seed track", "seed song[4]", "2"},
    {"seed field mood", "seed field \"mood\"", "wild"},
    {"seed year - year", "(seed year)-(year)", "-27"},

    // Comparisons of numbers.
    {"year > 1999", "(year) > (1999)", "0"},
    {"year >= 1999", "(year) >= (1999)", "1"},
    {"track < 7", "(song[4]) < (7)", "0"},
    {"disk <= track - 6", "(song[32]) <= ((song[4])-(6))", "1"},
    {"year == 1999", "(year) = (1999)", "1"},
    {"7 is track", "(7) = (song[4])", "1"},
    {"year != 1999", "(year) != (1999)", "0"},
    {"track is not 3 + 3", "(song[4]) != ((3)+(3))", "1"},
    {"track = disk", "(song[4]) = (song[32])", "0"},
    {"track != disk", "(song[4]) != (song[32])", "1"},

    // Comparisons of texts.
    {"track is disk", "(song[4]) str= (song[32])", "0"},
    {"track is not disk", "(song[4]) str!= (song[32])", "1"},
    {"artist = ann marlow", "(song[1]) str= (\"ann marlow\")", "1"},
    {"disk is \"1/2\"", "(song[32]) str= (\"1/2\")", "1"},
    {"\"1/2\" = disk", "(\"1/2\") str= (song[32])", "1"},
    {"\"b\" is not \"B\"", "(\"b\") str!= (\"B\")", "0"},
    {"genre != track", "(song[8]) str!= (song[4])", "1"},
    {"genre is ! folk rock", "(song[8]) str!= (\"folk rock\")", "0"},
    {"title contains light", "icontains", "1"},
    {"disk contains track", "icontains", "0"},
    {"title casecontains light", "contains", "0"},
    {"title casecontains Light", "contains", "1"},
    {"title startswith HARB", "startswith", "1"},
    {"title startswith lights", "startswith", "0"},
    {"title endswith LIGHTS", "endswith", "1"},
    {"ts endswith title", "endswith", "0"},

    // Logic: "and" and "or" share a level, "with" is looser and "not" tighter.
    {"year > 1990 and rating >= 4", "((year) > (1990)) && ((rating) >= (4))", "1"},
    {"enabled or vbr And drm", "((enabled) || (vbr)) && (hasdrm)", "0"},
    {"vbr && drm || enabled", "((vbr) && (hasdrm)) || (enabled)", "1"},
    {"enabled or (vbr and drm)", "(enabled) || ((vbr) && (hasdrm))", "1"},
    {"vbr with drm or enabled", "(vbr) && ((hasdrm) || (enabled))", "0"},
    {"enabled without vbr or drm", "(enabled) && (!((vbr) || (hasdrm)))", "1"},
    {"enabled without vbr with drm", "((enabled) && (!(vbr))) && (hasdrm)", "0"},
    {"not vbr and drm", "(!(vbr)) && (hasdrm)", "0"},
    {"!not year > 1990", "!(!((year) > (1990)))", "1"},

    // The costlier child comes first.
    {"year > 1990 and title contains x", "(icontains) && ((year) > (1990))", "0"},
    {"vbr or listsize > 1", "((listsize) > (1)) || (vbr)", "1"},
    {"albumgenres > 1 or artistgenres > 1", "((artistgenres) > (1)) || ((albumgenres) > (1))", "0"},
    {"seed track > 0 and track > 0", "((song[4]) > (0)) && ((seed song[4]) > (0))", "1"},

    // Phrases and references.
    {"songs", "1", "1"},
    {"unplayed unplayed tracks", "(((song[29]) = (0)) && ((song[29]) = (0))) && (1)", "1"},
    {"songs by WOMEN", "(1) && ((artisttype) = (3))", "1"},
    {"songs not by men", "(1) && (!((artisttype) = (2)))", "1"},
    {"songs by groups or songs by collaborations",
     "((1) && ((artisttype) = (10))) || ((1) && ((artisttype) = (20)))", "0"},
    {"unplayed by marl", "(icontains) && ((song[29]) = (0))", "1"},
    {"unplayed unplayed tracks by marl",
     "(icontains) && ((((song[29]) = (0)) && ((song[29]) = (0))) && (1))", "1"},
    {"seed unplayed or vbr", "(seed (song[29]) = (0)) || (vbr)", "0"},
    {"filter nineties and enabled", "(filter nineties) && (enabled)", "1"},
    {"playlist long drive", "playlist long drive", ""},
};

// Many of these differ little from a valid sentence. In "5-3" the minus belongs to the number,
// which leaves two numbers and no operator. In "|1 - |2||" the closing bars run together into an
// "or", where a space between them would do. A unit such as "days" needs a plain number before it.
// An unknown word like "tempo" is text, and texts have no order to compare by.
constexpr std::string_view kSyntaxErrors[] = {
    "",
    " \\ & ",
    "5-3",
    "- year",
    "1 +",
    "(1",
    "1)",
    "(title)",
    "(track)",
    "a = b = c",
    "year > 1990 > 3",
    "year > = 1990",
    "title > 3",
    "title = 3",
    "title = track + 1",
    "year contains a",
    "title + 1",
    "vbr + 1",
    "vbr = drm",
    "year and vbr",
    "not year",
    "vbr not drm",
    "track days",
    "(1) days",
    "abs 3",
    "strlen(year)",
    "|1 - |2||",
    "seed title",
    "seed vbr",
    "seed (year)",
    "songs unplayed",
    "by women",
    "filter 3",
    "field track",
    "tempo > 120",
};

std::string repeated(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

TEST_F(Grammar, SentencesGiveTheirTreesAndValues) {
  for (const Sentence& sentence : kSentences) {
    SCOPED_TRACE(sentence.text);
    const ExprPtr tree = parse(sentence.text);
    // Each node type has to copy all it needs: the clone must print and evaluate just like the
    // tree it came from.
    const ExprPtr copy = tree->clone();
    for (const ExprNode* node : {tree.get(), copy.get()}) {
      EXPECT_EQ(node->print(), sentence.tree);
      EXPECT_EQ(nodeValueText(*node, context), sentence.value);
    }
  }
}

TEST_F(Grammar, SyntaxErrorsGiveNoTreeAndLeaveNothingBehind) {
  for (const std::string_view text : kSyntaxErrors) {
    EXPECT_FALSE(parseExpression(text)) << text;
    // A good sentence after each bad one shows that the failed parse left no state that spoils the
    // next.
    EXPECT_EQ(numberOf("1 + 1"), 2);
  }
}

TEST_F(Grammar, WhatWouldOverflowTheStackIsRefusedQuietly) {
  const CapturedLog log;
  // The first count is just over the limit: kMaxDepth additions hold kMaxDepth + 1 ones. The
  // second is far beyond it, where unchecked recursion would exhaust the stack. Sums, nested
  // brackets, negations and joined texts nest in different ways, so each is tried.
  for (const int count : {ExprNode::kMaxDepth, 200'000}) {
    EXPECT_FALSE(parseExpression(repeated("1 + ", count) + "1"));
    EXPECT_FALSE(parseExpression(repeated("1 + (", count) + "1" + repeated(")", count)));
    EXPECT_FALSE(parseExpression(repeated("not ", count) + "vbr"));
    EXPECT_FALSE(parseExpression(repeated("title ", count + 1)));
  }
  // Brackets alone add nothing to the tree, so here it is the parser's own nesting that must be
  // limited.
  EXPECT_FALSE(parseExpression(repeated("(", 200'000) + "1" + repeated(")", 200'000)));
  // Refusal is an ordinary outcome and must not be logged.
  EXPECT_EQ(log.text(), "");

  // One addition fewer is the deepest tree allowed: its kMaxDepth ones add up to kMaxDepth. The
  // parsed tree is destroyed at the end of this statement, so the clone must own all its nodes.
  const ExprPtr deepest = parse(repeated("1 + ", ExprNode::kMaxDepth - 1) + "1")->clone();
  EXPECT_EQ(context.evaluateNumber(*deepest), ExprNode::kMaxDepth);
  EXPECT_TRUE(deepest->print().ends_with(")+(1)"));
}

TEST_F(Grammar, ModesChangeOnlyTheFieldWords) {
  // This context has a name as well as a song, so the test can tell which of the two a word reads.
  FilterContext named(&library, L"Road trip");
  named.song = &song;
  const auto valueIn = [&](ScannerMode mode, std::string_view text) {
    return nodeValueText(*parse(text, mode), named);
  };
  // In this mode "name" and "Title" both give the name of the context, while "Album" and "track"
  // are mere text.
  EXPECT_EQ(valueIn(ScannerMode::names, "name Title Album track"),
            "Road trip Road trip Album track");
  EXPECT_EQ(valueIn(ScannerMode::plain, "name Album"), "name Album");
  // Plain mode takes "name" and "Album" as text, but "year" still reads the song.
  EXPECT_EQ(valueIn(ScannerMode::plain, "year"), "1999");
}

}  // namespace
}  // namespace velmora
