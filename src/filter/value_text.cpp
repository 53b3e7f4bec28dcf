/*
 * Formats expression values for display, trying an expression as text first and as a number only
 * if that fails.
 */
#include "filter/value_text.h"

#include <cstdint>

#include "core/text/format.h"
#include "filter/filter_context.h"
#include "library/records/truncation.h"

namespace velmora {

std::string numberText(double number) {
  // 3.0 equals its truncated value and gives "3"; 2.5 is cut to 2, differs, and gives "2.500000".
  const auto whole = truncateTo<std::int32_t>(number);
  return whole == number ? std::to_string(whole) : formatText("%f", number);
}

std::string nodeValueText(const ExprNode& expression, FilterContext& context) {
  std::string text = context.evaluateString(expression);
  if (!context.failed()) return text;
  const double number = context.evaluateNumber(expression);
  return context.failed() ? text : numberText(number);
}

}  // namespace velmora
