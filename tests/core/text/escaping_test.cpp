/*
 * Checks escaping for URLs and for XML, and the decoding of URL escapes and HTML references.
 * Decoders pass on what they do not recognise instead of failing.
 */
#include <gtest/gtest.h>

#include "core/text/markup.h"
#include "core/text/url.h"

namespace velmora {
namespace {

TEST(Url, EscapesAllButTheUnreserved) {
  EXPECT_EQ(urlEscape("aZ9-_.!~*'() /+&\xe9"), "aZ9-_.!~*'()+%2f%2b%26%e9");
  EXPECT_EQ(urlEscapeStrict("a b"), "a%20b");
  EXPECT_EQ(urlEscapeWide(L"\u00e9 "), L"%c3%a9+");
}

TEST(Url, UnescapesAndToleratesBrokenEscapes) {
  // The expected literal is split because "\xe9A" would be read as one longer hexadecimal escape.
  EXPECT_EQ(urlUnescape("a+%2B%e9%41"),
            "a +\xe9"
            "A");
  // An escape takes two characters if there are two, and its value ends at the first that is no
  // hexadecimal digit: "%9z" gives 9, a tab, while "%4" is too short and stays.
  EXPECT_EQ(urlUnescape("%9z%4"), "\t%4");
  EXPECT_EQ(urlUnescape("%zz%"), std::string("\0%", 2));
}

// Decoding is a single pass, so "&amp;lt;" ends as "&lt;". Numbers keep their low byte: 321 is 256
// + 65, hence 'A'.
TEST(Html, DecodesKnownReferences) {
  const std::pair<const char*, const char*> cases[] = {
      {"&amp;lt; &quot;", "&lt; \""},       {"&nbsp;&Eacute;&eacute;&yuml;", "\xa0\xc9\xe9\xff"},
      {"&#65;&#65 &#321;", "AA A"},         {"a&#0;b", "ab"},
      {"&#100000000000000000000065;", "A"}, {"R&B &gt; pop", "R&B > pop"}};
  for (const auto& [text, decoded] : cases) EXPECT_EQ(decodeHtmlEntities(text), decoded);
}

TEST(Html, LeavesEverythingElse) {
  for (const char* text : {"&apos;", "&AMP;", "&#x41;", "&#;", "&;", "&amp", "a & b; c", "&"}) {
    EXPECT_EQ(decodeHtmlEntities(text), text);
  }
}

TEST(Xml, EscapesMarkupAndHighUnits) {
  EXPECT_EQ(xmlEscape("<a b=\"c\">&'"), "&lt;a b=&quot;c&quot;&gt;&amp;'");
  EXPECT_EQ(xmlEscape(L"\u013c<"), L"\u013c&lt;");
  EXPECT_EQ(xmlCharRefs(L"<\x80\x81\u20ac"), "<\x80&#129;&#8364;");
}

}  // namespace
}  // namespace velmora
