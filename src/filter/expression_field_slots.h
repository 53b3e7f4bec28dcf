#pragma once

#include <string_view>

#include "library/filters/filter_field.h"

// The expressions behind the song fields from FilterField::firstExpression on. They belong to the
// process; change them only while no other thread tests or shows songs.

namespace velmora {

// Takes the first free field, even for a name that already has one. False when the expression does
// not parse, or all are taken. `type` is text or number.
bool defineExpressionField(std::string_view name, std::string_view expression, FieldType type);

void clearExpressionFields();

}  // namespace velmora
