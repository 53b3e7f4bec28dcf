/*
 * Keeps the manual true by running the examples it prints. The page is read line by line; fenced
 * blocks marked "powerwords" are collected and loaded, and each line of a block marked "examples"
 * is evaluated and compared with the outcome written after its arrow. Order matters, since an
 * example sees only the power words loaded above it.
 */
#include <sstream>

#include "core/text/encoding.h"
#include "core/text/tidy.h"
#include "sample_songs.h"
#include "support/project_folders.h"

namespace velmora {
namespace {

// Runs docs/expressions.md from top to bottom.
class Manual : public SampleSongs {
 protected:
  // "expression -> outcome".
  void checkExample(std::string_view line) {
    // The last arrow divides the line, so the expression may contain "->" but the outcome may not.
    // A line without one fails the test, even a blank one.
    const std::size_t arrow = line.rfind("->");
    ASSERT_NE(arrow, line.npos) << line;
    EXPECT_EQ(outcomeOf(line.substr(0, arrow)), trimNarrow(line.substr(arrow + 2))) << line;
  }

 private:
  std::string outcomeOf(std::string_view text) {
    const ExprPtr tree = parseExpression(text);
    if (!tree) return "syntax error";
    // This evaluation sets the flags that failed() reads next. For a failed expression the page
    // states the substitute number followed by ", failed".
    const std::string value = nodeValueText(*tree, context);
    return context.failed() ? numberText(context.evaluateNumber(*tree)) + ", failed" : value;
  }
};

TEST_F(Manual, EveryExampleGivesWhatThePageSays) {
  std::istringstream page(readTextFile(utf8ToWide(kSourceFolder) + L"/docs/expressions.md"));
  std::string block;
  std::string powerWords;
  int examples = 0;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with("```")) {
      // Words take effect at the closing fence. The text is never emptied, so a later block is
      // loaded together with the earlier ones, which matters because each reading forgets the
      // words before it.
      if (block == "powerwords") readPowerWords(powerWords);
      // An opening fence gives the block its name; a closing one has nothing after the marks and
      // makes it empty.
      block = trimNarrow(line.substr(3));
    } else if (block == "powerwords") {
      powerWords += line + '\n';
    } else if (block == "examples") {
      checkExample(line);
      ++examples;
    }
  }
  // Without this, a page whose fences were renamed would pass with nothing checked.
  EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace velmora
