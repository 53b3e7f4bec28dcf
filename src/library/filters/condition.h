#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "library/filters/filter_field.h"

namespace velmora {

// The operators of a condition, by the type of its field.
enum class TextOperator { contains, doesNotContain, is, isNot, startsWith, endsWith, isEmpty };
enum class NumberOperator { equals, differs, greater, less, between, isZero };
enum class DateOperator { on, notOn, after, before, inLastDays, notInLastDays, between };
enum class ReferenceOperator { matches, doesNotMatch };
enum class FlagOperator { isSet, isNotSet };

// One test of a song filter. Dates are written MM/DD/YYYY.
struct Condition {
  Condition() = default;
  template <class Operator>
  Condition(FilterField testedField, Operator anOperator, std::wstring first = {},
            std::wstring second = {})
      : field(testedField),
        operation(static_cast<std::int32_t>(anOperator)),
        operand1(std::move(first)),
        operand2(std::move(second)) {}

  FilterField field = FilterField::album;
  // One of the operators above. A cache file may hold any other number as well.
  std::int32_t operation = 0;
  std::wstring operand1;
  std::wstring operand2;

  bool operator==(const Condition&) const = default;
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

// A condition made ready for testing: its date operands are read once, not for every song.
struct DatedCondition : Condition {
  explicit DatedCondition(Condition condition);

  // False when an operand that should be a date is none.
  bool isValid() const;

  // The first second of the first operand's day and the last of the second's; zero for no date.
  std::int64_t date1 = 0;
  std::int64_t date2 = 0;

 private:
  bool needsFirstDate() const;
  bool needsSecondDate() const;
};

// False for the date operators that take a number of days instead.
bool operatorTakesDate(std::int32_t operation);

// The number that a number condition compares against. A rating may be written as asterisks.
std::int32_t conditionOperandValue(std::wstring_view operand, FilterField field);

}  // namespace velmora
