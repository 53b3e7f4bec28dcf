/*
 * Prepares the conditions of a song filter for testing by turning their text operands into dates
 * or numbers. The DatedCondition constructor cuts both operands to storable length, then parses
 * those that the field and operator require as dates. A date that cannot be read stays zero, which
 * isValid reports.
 */
#include "library/filters/condition.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/text/encoding.h"
#include "core/text/numbers.h"
#include "library/fields/storable_text.h"

namespace velmora {
namespace {

// Local midnight, in standard time, at the start of a date written MM/DD/YYYY.
std::optional<std::int64_t> startOfDay(std::wstring_view text) {
  std::tm date{};
  if (std::sscanf(wideToMultiByte(text).c_str(), "%2d/%2d/%4d", &date.tm_mon, &date.tm_mday,
                  &date.tm_year) != 3) {
    return std::nullopt;
  }
  // std::tm counts months from 0 and years from 1900, so 03/15/2024 becomes month 2 and year 124.
  date.tm_mon -= 1;
  date.tm_year -= 1900;
  // Windows refuses dates before 1970, and so we do everywhere.
  const std::int64_t time = std::mktime(&date);
  // Also catches the -1 that mktime returns on failure.
  return time < 0 ? std::nullopt : std::optional(time);
}

}  // namespace

DatedCondition::DatedCondition(Condition condition) : Condition(std::move(condition)) {
  operand1 = storableText(std::move(operand1));
  operand2 = storableText(std::move(operand2));
  if (needsFirstDate()) date1 = startOfDay(operand1).value_or(0);
  if (const auto lastDay = needsSecondDate() ? startOfDay(operand2) : std::nullopt) {
    // Moves from the start of the day to its last second, so that the whole closing day is
    // included.
    date2 = *lastDay + kSecondsPerDay - 1;
  }
}

bool DatedCondition::isValid() const {
  return (date1 != 0 || !needsFirstDate()) && (date2 != 0 || !needsSecondDate());
}

bool DatedCondition::needsFirstDate() const {
  return getFieldType(field) == FieldType::date && operatorTakesDate(operation);
}

bool DatedCondition::needsSecondDate() const {
  return needsFirstDate() && static_cast<DateOperator>(operation) == DateOperator::between;
}

bool operatorTakesDate(std::int32_t operation) {
  const auto dateOperator = static_cast<DateOperator>(operation);
  return dateOperator != DateOperator::inLastDays && dateOperator != DateOperator::notInLastDays;
}

std::int32_t conditionOperandValue(std::wstring_view operand, FilterField field) {
  if (field != FilterField::rating || !operand.starts_with(L'*')) return leadingNumber(operand);
  // "***" gives 3. With nothing but asterisks the search returns npos, which min replaces with the
  // length.
  return static_cast<std::int32_t>(std::min(operand.find_first_not_of(L'*'), operand.size()));
}

}  // namespace velmora
