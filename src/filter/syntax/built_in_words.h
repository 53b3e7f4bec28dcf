#pragma once

#include <optional>
#include <string_view>

#include "filter/parse_expression.h"
#include "filter/syntax/token.h"

namespace velmora {

// The token of a word that the language itself defines, other than a keyword.
std::optional<Token> lookupBuiltInWord(std::string_view word, ScannerMode mode);

}  // namespace velmora
