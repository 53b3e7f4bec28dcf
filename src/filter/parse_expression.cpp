/*
 * Runs scanner and parser under parserLock, and turns syntax errors, oversized expressions and
 * trapped exceptions into a null tree.
 */
#include "filter/parse_expression.h"

#include "core/lock.h"
#include "core/trap.h"
#include "filter/syntax/scanner.h"

namespace velmora {

ExprPtr parseExpression(std::string_view text, ScannerMode mode) noexcept {
  return trapExceptions(L"parseExpression", ExprPtr(), [&]() -> ExprPtr {
    const ScopedLock lock(parserLock, LockId::parseExpression);
    Scanner scanner(text, mode);
    ExprPtr root;
    try {
      // The parser fills root by reference. On failure root goes out of scope and frees whatever
      // was built.
      if (ExpressionParser(scanner, root).parse() != 0) return nullptr;
    } catch (const ExpressionTooLarge&) {
      return nullptr;
    }
    return root;
  });
}

}  // namespace velmora
