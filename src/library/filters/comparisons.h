#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "library/filters/condition.h"

namespace velmora {

// Whether a value meets a condition on a field of its type; none for an unknown operator.

std::optional<bool> testText(const Condition& condition, std::wstring_view text);
std::optional<bool> testNumber(const Condition& condition, std::int32_t number);
std::optional<bool> testDate(const DatedCondition& condition, std::int32_t time);

}  // namespace velmora
