#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "filter/parse_expression.h"
#include "filter/syntax/token.h"

namespace velmora {

// Cuts an expression into tokens. Its rules are in scanner.re.
class Scanner {
 public:
  // The limit on the sizes of all tokens together. A power word counts as all that it stands for,
  // so words built on words cannot multiply beyond it.
  static constexpr std::size_t kMaxSize = 30'000;

  Scanner(std::string_view text, ScannerMode mode) : text_(text), mode_(mode) {}
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  // Not to be called again after Tokens::END. Throws ExpressionTooLarge.
  Token scanExpressionToken() {
    Token token = match();
    size_ += token.node ? token.node->size() : 1;
    if (size_ > kMaxSize) throw ExpressionTooLarge();
    return token;
  }

 private:
  Token match();

  // A copy, for the zero at its end: no rule reads past one.
  const std::string text_;
  const char* cursor_ = text_.c_str();
  ScannerMode mode_;
  std::size_t size_ = 0;
};

}  // namespace velmora
