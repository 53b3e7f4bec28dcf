/*
 * Reads the user's word file into userWords, the table of aliases and power words, and into the
 * expression fields. The file is split into lines, and the first character sends each line to
 * readFieldLine or readWordLine. Power words are parsed at once and stored as trees, aliases as
 * plain text. The tables change under parserLock, which parseExpression also takes.
 */
#include "filter/power_words.h"

#include <mutex>

#include "core/files/file_io.h"
#include "core/lock.h"
#include "core/text/characters.h"
#include "core/text/encoding.h"
#include "core/text/tidy.h"
#include "filter/expression_field_slots.h"
#include "filter/syntax/word_lookup.h"
#include "filter/syntax/word_table.h"

namespace velmora {
namespace {

constexpr std::size_t kLongestLine = 2047;

struct TypeWord {
  std::string_view word;
  TokenKind kind;
};

constexpr TypeWord kTypeWords[] = {{"adj", Tokens::ADJECTIVE},
                                   {"noun", Tokens::NOUN},
                                   {"num", Tokens::NUMBER},
                                   {"str", Tokens::STRING},
                                   {"mor", Tokens::VALUE}};

// The type word that starts the definition, if a blank follows it.
const TypeWord* typeWordOf(std::string_view definition) {
  const std::size_t blank = definition.find_first_of(" \t\v\f\r");
  // In "num seconds" the blank at 3 leaves "num", which is found. "num" alone has no blank and is
  // read as an expression.
  return blank == definition.npos ? nullptr : findWord(kTypeWords, definition.substr(0, blank));
}

TokenKind tokenKindOf(ExprType type) {
  switch (type) {
    case ExprType::boolean: return Tokens::ADJECTIVE;
    case ExprType::number: return Tokens::NUMBER;
    case ExprType::text: return Tokens::STRING;
    case ExprType::value: break;
  }
  return Tokens::VALUE;
}

// A type word overrides the type that the parsed tree reports. A definition that does not parse
// leaves an earlier one of the same name in place; one that does replaces it.
void definePowerWord(const std::string& name, std::string_view definition) {
  const TypeWord* type = typeWordOf(definition);
  ExprPtr node = parseExpression(definition.substr(type ? type->word.size() : 0));
  if (!node) return;
  const TokenKind kind = type ? type->kind : tokenKindOf(node->getType());
  userWords.powerWords[name] = {kind, std::move(node)};
}

// "name : definition" or "name = text".
void readWordLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  // A colon wins wherever it stands, so "x : y = 2" defines x as "y = 2". The equals sign counts
  // only in a line without a colon.
  const std::size_t separator = colon != line.npos ? colon : line.find('=');
  if (separator == line.npos) return;

  const std::string name = trimNarrow(line.substr(0, separator));
  const std::string rest = trimNarrow(line.substr(separator + 1));
  if (name.empty() || rest.empty() || !(isAsciiLetter(name[0]) || name[0] == '_')) return;
  if (separator == colon) {
    definePowerWord(name, rest);
  } else {
    userWords.aliases[name] = rest;
  }
}

// "[name]expression" for a text, "[name]#expression" for a number.
void readFieldLine(std::string_view line) {
  const std::size_t bracket = line.find(']');
  if (bracket == line.npos) return;
  const std::string_view rest = line.substr(bracket + 1);
  const bool isNumber = rest.starts_with('#');
  // For "[mood]#seconds" the bracket is at 5, so the name is the 4 characters from 1, "mood", and
  // the expression is "seconds" with type number.
  defineExpressionField(line.substr(1, bracket - 1), rest.substr(isNumber ? 1 : 0),
                        isNumber ? FieldType::number : FieldType::text);
}

}  // namespace

void readPowerWordsFile(std::wstring_view path) {
  const auto lines = readTextLines(path, kLongestLine);
  // Taken after the file is read, so that parsers do not wait for the disk. definePowerWord calls
  // parseExpression, which locks it again on this thread, so the lock has to allow that.
  const std::scoped_lock lock(parserLock);
  // Comes before the test for a missing file, so that the old words go in that case too.
  userWords = {};
  if (!lines) return;
  for (const std::string_view line : *lines) {
    (line.starts_with('[') ? readFieldLine : readWordLine)(untilZero(line));
  }
}

void loadPowerWords() { readPowerWordsFile(L"powerwords.txt"); }

}  // namespace velmora
