// An expression, parsed, printed, copied and evaluated. All lines but the last are power words.

#include <sstream>

#include "core/random.h"
#include "filter/expression_field_slots.h"
#include "filter/filter_context.h"
#include "filter/parse_expression.h"
#include "filter/power_words.h"
#include "filter/value_text.h"
#include "fuzz/fuzz_target.h"
#include "support/cache_image.h"

namespace velmora {
namespace {

// Defines power words for as long as it lives.
class ScopedWords {
 public:
  // The acoustic words are switched on even when there are no definitions, so every input can use
  // them.
  explicit ScopedWords(std::string_view definitions) : any_(!definitions.empty()) {
    acousticWordsEnabled = true;
    if (any_) readPowerWordsFile(scratchFile(L"words.txt", definitions));
  }
  ScopedWords(const ScopedWords&) = delete;
  ScopedWords& operator=(const ScopedWords&) = delete;
  // Definitions, field slots and the switch are global; left as they are, they would change what
  // the next input means.
  ~ScopedWords() {
    if (any_) readPowerWordsFile({});
    clearExpressionFields();
    acousticWordsEnabled = false;
  }

 private:
  bool any_;
};

void evaluateEverywhere(const ExprNode& tree, const Library& library) {
  const std::vector<Song*>& songs = library.songs();
  for (const Song* song : songs) {
    FilterContext inAMix(&library, song, {{{L"variety", 0.25}}});
    inAMix.seedSong = songs.back();
    // The seed song and the mix are set so that words about them have something to read; the mix
    // is simply all the songs.
    inAMix.mix = &songs;
    nodeValueText(tree, inAMix);
    inAMix.evaluateNumber(tree);
  }
  // Here there is no library and no song, just a name, so the tree has to cope with their absence.
  FilterContext withoutASong(nullptr, L"Name");
  nodeValueText(tree, withoutASong);
}

void runExpression(std::string_view input) {
  // Loaded on the first input and kept, as the evaluation takes the library as const.
  static const auto library = loadImage(fullCache());
  // Starts the random numbers afresh for each input, so the same bytes give the same run.
  seedRandom(1);
  // With no newline rfind gives npos, and adding 1 wraps it to 0: no definitions, and the whole
  // input is the expression. In "a\nb" the result is 2, which leaves "b".
  const std::size_t lastLine = input.rfind('\n') + 1;
  const ScopedWords words(input.substr(0, lastLine));
  getFieldText(*library->songs()[0], FilterField::firstExpression);

  for (const ScannerMode mode : {ScannerMode::songs, ScannerMode::names, ScannerMode::plain}) {
    const ExprPtr tree = parseExpression(input.substr(lastLine), mode);
    if (!tree) continue;
    require(tree->depth() <= ExprNode::kMaxDepth, "a tree is too deep");
    // Trees are compared by their printed text, so this also runs the printing of both.
    require(tree->clone()->print() == tree->print(), "a copy differs from its tree");
    tree->isConstant(true);
    evaluateEverywhere(*tree, *library);
  }
}

Seeds expressionSeeds() {
  Seeds seeds;
  for (const std::string& block : documentedExamples(L"expressions.md", "examples")) {
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
      // Cuts off the documented result from the last arrow on. A line without an arrow stays
      // whole.
      seeds.push_back(line.substr(0, line.rfind("->")));
    }
  }
  for (const std::string& words : documentedExamples(L"expressions.md", "powerwords")) {
    // The block ends in a newline, so the seed before it supplies the last line, the expression.
    // Blocks A and B after example e give "Ae" and then "BAe". At least one example must have been
    // read by now.
    seeds.push_back(words + seeds.back());
  }
  return seeds;
}

}  // namespace

const FuzzTarget kExpressionTarget = {"expression", runExpression, expressionSeeds, 4096};

}  // namespace velmora
