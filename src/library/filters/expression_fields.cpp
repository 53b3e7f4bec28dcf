/*
 * Gives filters access to fields computed by an installed ExpressionFields object. Each query goes
 * through definedSlot, which turns the field into an index and finds its type. Where nothing is
 * installed or the field is undefined, the answers are false, the text type, zero or an empty
 * text.
 */
#include "library/filters/expression_fields.h"

#include <atomic>

namespace velmora {
namespace {

constexpr std::size_t kLongestExpressionText = 259;

// Not owned here, so the installed object must outlive its use.
std::atomic<const ExpressionFields*> installedFields = nullptr;

struct ExpressionSlot {
  const ExpressionFields* fields;
  std::size_t index;
  FieldType type;
};

std::optional<ExpressionSlot> definedSlot(FilterField field) {
  // Loaded once, so the null test and the later calls concern the same object even if another is
  // installed meanwhile.
  const ExpressionFields* fields = installedFields;
  if (!fields || !isExpressionField(field)) return std::nullopt;
  // Counted from firstExpression, which itself has index 0.
  const std::size_t index =
      static_cast<std::size_t>(field) - static_cast<std::size_t>(FilterField::firstExpression);
  const std::optional<FieldType> type = fields->typeOf(index);
  if (!type) return std::nullopt;
  return ExpressionSlot{fields, index, *type};
}

}  // namespace

void setExpressionFields(const ExpressionFields* fields) { installedFields = fields; }

bool hasExpressionField(FilterField field) { return definedSlot(field).has_value(); }

FieldType getExpressionType(FilterField field) {
  const auto slot = definedSlot(field);
  return slot ? slot->type : FieldType::text;
}

double getExpressionNumber(const Song& song, FilterField field) {
  const auto slot = definedSlot(field);
  return slot ? slot->fields->numberOf(slot->index, song) : 0;
}

std::wstring getExpressionText(const Song& song, FilterField field) {
  const auto slot = definedSlot(field);
  if (!slot) return {};
  return slot->fields->textOf(slot->index, song).substr(0, kLongestExpressionText);
}

}  // namespace velmora
