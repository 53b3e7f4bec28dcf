/*
 * Checks the scanner that the recipe loader's markup is read with, on small texts. The functions
 * share a position that the caller holds: each reads from there and moves it on, or sets it to
 * kNotFound when there is no further tag. The cases centre on quotes, comments and unfinished
 * markup.
 */
#include "mix/recipes/text/tag_scanner.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A > inside quotes does not end the tag. The name keeps its slash, and the attributes keep the
// closing >.
TEST(TagScanner, SplitsATagIntoNameAndAttributes) {
  const struct {
    const char *text, *name, *attributes;
  } cases[] = {
      {"x <a b=\">\">y", "a", "b=\">\">"},
      {"</a>", "/a", ""},
      {"<a/>", "a/", ""},
      {"< a b>", " a b", ""},
      {"<ab", "a", ""},
      {"<a\nb>", "a", "b>"},
  };
  for (const auto& c : cases) {
    std::size_t position = 0;
    const Tag tag = nextTag(position, c.text).value();
    EXPECT_EQ(tag.name, c.name);
    EXPECT_EQ(tag.attributes, c.attributes);
    // The position is left on the tag's opening bracket, not behind it.
    EXPECT_EQ(c.text[position], '<');
  }
  for (const char* text : {"", "none", "<>", "<a", "<"}) {
    std::size_t position = 0;
    EXPECT_FALSE(nextTag(position, text)) << text;
    EXPECT_EQ(position, kNotFound);
  }
}

// Surname must not be taken for name. An unquoted value runs to the end of the tag, losing its
// quotes and the closing />, and names heed case.
TEST(TagScanner, ReadsAttributeValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"surname=\"no\" name=\"a>b\">", "a>b"},
      {"name=a/b/>", "a/b"},
      {"name=a c=\"1\">", "a c=1"},
      {"Name=\"a\">", ""},
      {"name=", ""},
      {"name=\"open", "open"},
  };
  for (const auto& [attributes, value] : cases) EXPECT_EQ(getAttribute(attributes, "name"), value);
}

TEST(TagScanner, FindsTheBodyOfAnElement) {
  const struct {
    std::string_view text, body, rest;
  } cases[] = {
      {"<a x=\">\"><b>t</b><c/></a>r", "<b>t</b><c/>", "r"},
      {"<a><!-- <b> \" --></a><d>", "<!-- <b> \" -->", "<d>"},
      {"<a/><b></b>", "", "<b></b>"},
      {"<a></a>r", "", "r"},
      {"<a><b></a>", "", ""},
  };
  for (const auto& c : cases) {
    std::size_t position = 0;
    EXPECT_EQ(getElementBody(position, c.text), c.body);
    // An unclosed element must leave the position at the end of the text, since substr throws
    // beyond it.
    EXPECT_EQ(c.text.substr(position), c.rest);
  }
}

TEST(TagScanner, ReadsPlainElementsInTurn) {
  constexpr std::string_view kText = "<n> -12x</n><name>Ann</name><n></n>";
  std::size_t position = 0;
  // Leading spaces are skipped and reading stops at the x.
  EXPECT_EQ(getTagInt(position, kText, "n"), -12);
  // Looking at the next name does not use it up, so the element can still be read.
  EXPECT_EQ(findTagName(kText, position), "name");
  EXPECT_EQ(getElementText(position, kText), "Ann");
  EXPECT_EQ(getTagContents(position, kText, "n"), "");
  EXPECT_EQ(position, kNotFound);

  // With true as second argument a fraction is refused; signs, exponents and a lone point are
  // refused here as well.
  EXPECT_TRUE(isNumber("1.5", false));
  for (const char* text : {"", ".", "-3", "1e3"}) EXPECT_FALSE(isNumber(text, false)) << text;
  EXPECT_FALSE(isNumber("1.5", true));
}

}  // namespace
}  // namespace velmora
