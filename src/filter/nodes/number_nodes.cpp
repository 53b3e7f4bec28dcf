/*
 * Evaluates the two operators that can fail, division and remainder. Both evaluate the divisor
 * before the dividend, and a zero divisor ends in failDivision, which marks the context and gives
 * 1 as the result.
 */
#include "filter/nodes/number_nodes.h"

#include <cstdint>

#include "filter/filter_context.h"
#include "library/records/truncation.h"

namespace velmora {
namespace {

double failDivision(FilterContext& context) {
  context.errorFlags = FilterContext::kDivisionByZero;
  return 1.0;
}

}  // namespace

double DivideNode::evalNumber(FilterContext& context) const {
  const double divisor = right().evalNumber(context);
  if (context.failed()) return 0.0;
  if (divisor == 0) return failDivision(context);
  return left().evalNumber(context) / divisor;
}

double ModuloNode::evalNumber(FilterContext& context) const {
  const auto divisor = truncateTo<std::int32_t>(right().evalNumber(context));
  const auto dividend = truncateTo<std::int32_t>(left().evalNumber(context));
  // INT32_MIN % -1 is undefined in C++, so it leaves the same way as a zero divisor. The test sees
  // truncated values: 7 % 0.5 fails too, since 0.5 becomes 0.
  const bool overflows = dividend == INT32_MIN && divisor == -1;
  if (divisor == 0 || overflows) return failDivision(context);
  return dividend % divisor;
}

}  // namespace velmora
