#pragma once

#include "filter/nodes/expr_node.h"
#include "filter/syntax/grammar.hpp"

namespace velmora {

// The kinds are those that grammar.y declares; a single character is its own kind.
using Tokens = ExpressionParser::token;
using TokenKind = int;

struct Token {
  TokenKind kind = Tokens::END;
  // Set for the kinds that stand for a value, and only for those.
  ExprPtr node = {};
};

}  // namespace velmora
