#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "library/filters/filter_field.h"

namespace velmora {

// The fields that a user defines as expressions. The expression language supplies them; slot 0 is
// FilterField::firstExpression.
class ExpressionFields {
 public:
  static constexpr std::size_t kSlotCount = 10;

  virtual ~ExpressionFields() = default;

  // Text or number; none for a free slot.
  virtual std::optional<FieldType> typeOf(std::size_t slot) const = 0;
  // Asked only of slots that have a type. The library truncates the number and cuts the text.
  virtual double numberOf(std::size_t slot, const Song& song) const = 0;
  virtual std::wstring textOf(std::size_t slot, const Song& song) const = 0;
};

// Installs the fields of the process, or none. They must live until they are replaced.
void setExpressionFields(const ExpressionFields* fields);

// Whether `field` is an expression field that has been defined.
bool hasExpressionField(FilterField field);

// Text, zero and the empty text unless hasExpressionField().
FieldType getExpressionType(FilterField field);
double getExpressionNumber(const Song& song, FilterField field);
std::wstring getExpressionText(const Song& song, FilterField field);

}  // namespace velmora
