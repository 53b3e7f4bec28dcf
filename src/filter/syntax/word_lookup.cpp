/*
 * Decides what a word in an expression means. Keywords come first, then the word's alias if it has
 * one, then built-in words, power words and at last plain text, so a lookup always yields a token.
 * The alias and power-word maps are shared state, to be used under the lock that the header names.
 */
#include "filter/syntax/word_lookup.h"

#include "filter/nodes/literal_nodes.h"
#include "filter/syntax/built_in_words.h"
#include "filter/syntax/word_table.h"

namespace velmora {
namespace {

struct Keyword {
  std::string_view word;
  TokenKind kind;
  // If false, an alias for this keyword does not act as the keyword: its replacement goes through
  // lookupPlainWord() like any other word.
  bool mayHaveAlias = true;
};

constexpr Keyword kKeywords[] = {
    {"and", Tokens::AND},
    {"or", Tokens::OR},
    {"not", Tokens::NOT},
    {"with", Tokens::WITH},
    {"without", Tokens::WITHOUT},
    {"by", Tokens::BY},
    {"contains", Tokens::CONTAINS},
    {"casecontains", Tokens::CASECONTAINS},
    {"startswith", Tokens::STARTSWITH},
    {"endswith", Tokens::ENDSWITH},
    {"minute", Tokens::MINUTES},
    {"minutes", Tokens::MINUTES},
    {"hour", Tokens::HOURS},
    {"hours", Tokens::HOURS},
    {"day", Tokens::DAYS},
    {"days", Tokens::DAYS},
    {"week", Tokens::WEEKS},
    {"weeks", Tokens::WEEKS},
    {"abs", Tokens::ABS},
    {"strlen", Tokens::STRLEN},
    {"seed", Tokens::SEED},
    {"field", Tokens::FIELD},
    {"param", Tokens::PARAM},
    {.word = "is", .kind = Tokens::IS, .mayHaveAlias = false},
    {.word = "filter", .kind = Tokens::FILTER, .mayHaveAlias = false},
    {.word = "playlist", .kind = Tokens::PLAYLIST, .mayHaveAlias = false},
};

Token lookupPlainWord(std::string_view word, ScannerMode mode) {
  if (std::optional<Token> builtIn = lookupBuiltInWord(word, mode)) return std::move(*builtIn);
  if (const auto found = userWords.powerWords.find(word); found != userWords.powerWords.end()) {
    // The map keeps its own node for later uses, so the token gets a clone.
    return {found->second.kind, found->second.node->clone()};
  }
  return {Tokens::STRING, makeStringNode(word)};
}

}  // namespace

Token lookupWord(std::string_view word, ScannerMode mode) {
  // Tested before the aliases, so an alias cannot redefine a keyword such as "and".
  if (const Keyword* keyword = findWord(kKeywords, word)) return {keyword->kind};

  const auto alias = userWords.aliases.find(word);
  if (alias == userWords.aliases.end()) return lookupPlainWord(word, mode);

  // An alias is replaced once only. With a for b and b for c, the word a is looked up as b, not as
  // c.
  const Keyword* keyword = findWord(kKeywords, alias->second);
  if (keyword && keyword->mayHaveAlias) return {keyword->kind};
  return lookupPlainWord(alias->second, mode);
}

}  // namespace velmora
