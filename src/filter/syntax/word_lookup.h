#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "filter/parse_expression.h"
#include "filter/syntax/token.h"

namespace velmora {

// The words that the power-words file has added. Unlike all others, they are matched with case.
struct UserWords {
  std::map<std::string, std::string, std::less<>> aliases;
  // Each use of a power word is given a copy of its node.
  std::map<std::string, Token, std::less<>> powerWords;
};

// Guarded by `parserLock`.
inline UserWords userWords;

// A keyword; else, after an alias has replaced the word, a built-in word or a power word. A word
// that is none of these is a text.
Token lookupWord(std::string_view word, ScannerMode mode);

}  // namespace velmora
