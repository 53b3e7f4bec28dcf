/*
 * Tests a single value against one condition. Each function casts the stored operation number to
 * the operators of its own type, and a number that matches no case falls out of the switch to the
 * line after it. Number operands are parsed from text on each call, while the dates were worked
 * out when the DatedCondition was made.
 */
#include "library/filters/comparisons.h"

#include "core/text/loose.h"
#include "core/text/no_case.h"
#include "core/text/numbers.h"
#include "platform/clock.h"

namespace velmora {

std::optional<bool> testText(const Condition& condition, std::wstring_view text) {
  const std::wstring_view operand = condition.operand1;
  switch (static_cast<TextOperator>(condition.operation)) {
    case TextOperator::contains: return findLoose(text, operand) >= 0;
    case TextOperator::doesNotContain: return findLoose(text, operand) < 0;
    case TextOperator::is: return equalsNoCase(text, operand);
    case TextOperator::isNot: return !equalsNoCase(text, operand);
    case TextOperator::startsWith: return startsWithNoCase(text, operand);
    case TextOperator::endsWith: return endsWithNoCase(text, operand);
    case TextOperator::isEmpty: return text.empty();
  }
  // Unlike the other types, text takes an unknown operator as met.
  return true;
}

std::optional<bool> testNumber(const Condition& condition, std::int32_t number) {
  const std::int32_t operand = conditionOperandValue(condition.operand1, condition.field);
  switch (static_cast<NumberOperator>(condition.operation)) {
    case NumberOperator::equals: return number == operand;
    case NumberOperator::differs: return number != operand;
    case NumberOperator::greater: return number > operand;
    case NumberOperator::less: return number < operand;
    // Both ends count: 3 and 5 accept 3, 4 and 5. Operands in falling order accept nothing.
    case NumberOperator::between:
      return number >= operand &&
             number <= conditionOperandValue(condition.operand2, condition.field);
    case NumberOperator::isZero: return number == 0;
  }
  return std::nullopt;
}

std::optional<bool> testDate(const DatedCondition& condition, std::int32_t time) {
  const std::int64_t dayStart = condition.date1;
  // The last second that still belongs to the day: a start of 86400 gives 172799. The 64-bit type
  // keeps the sum from overflowing.
  const std::int64_t dayEnd = dayStart + kSecondsPerDay - 1;
  // A lambda, so that the clock is read only for the two operators that need it. It counts back
  // from the present moment, not from midnight, and a time in the future is recent too.
  const auto isRecent = [&] {
    return time >= currentTime() - leadingNumber(condition.operand1) * kSecondsPerDay;
  };
  switch (static_cast<DateOperator>(condition.operation)) {
    case DateOperator::on: return time >= dayStart && time <= dayEnd;
    case DateOperator::notOn: return time < dayStart || time > dayEnd;
    case DateOperator::after: return time > dayEnd;
    case DateOperator::before: return time < dayStart;
    case DateOperator::inLastDays: return isRecent();
    case DateOperator::notInLastDays: return !isRecent();
    // date2 is already the last second of its day, so nothing is added here.
    case DateOperator::between: return time >= dayStart && time <= condition.date2;
  }
  return std::nullopt;
}

}  // namespace velmora
