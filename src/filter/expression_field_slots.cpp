/*
 * Keeps parsed expressions in numbered slots and offers them to the library as song fields.
 * defineExpressionField parses the text and adds a slot; adding also registers the one
 * process-wide object through setExpressionFields, so that it can be asked for a field's type,
 * number or text.
 */
#include "filter/expression_field_slots.h"

#include <vector>

#include "core/text/encoding.h"
#include "filter/filter_context.h"
#include "filter/parse_expression.h"
#include "filter/value_text.h"
#include "library/filters/expression_fields.h"

namespace velmora {
namespace {

// A field is evaluated without a library, so it cannot lead back to the filter that tests it.
class FieldSlots final : public ExpressionFields {
 public:
  struct Slot {
    std::wstring name;
    ExprPtr expression;
    FieldType type;
  };

  // Takes the registration back, so that no pointer to a destroyed object is left behind.
  ~FieldSlots() override { setExpressionFields(nullptr); }

  bool add(Slot slot) {
    if (slots_.size() == kSlotCount) return false;
    slots_.push_back(std::move(slot));
    setExpressionFields(this);
    return true;
  }

  // The object stays registered; typeOf then gives nothing until slots are added again, from 0 on.
  void clear() { slots_.clear(); }

  std::optional<FieldType> typeOf(std::size_t slot) const override {
    return slot < slots_.size() ? std::optional(slots_[slot].type) : std::nullopt;
  }

  double numberOf(std::size_t slot, const Song& song) const override {
    return FilterContext(nullptr, &song).evaluateNumber(*slots_[slot].expression);
  }

  std::wstring textOf(std::size_t slot, const Song& song) const override {
    FilterContext context(nullptr, &song);
    return multiByteToWide(nodeValueText(*slots_[slot].expression, context));
  }

 private:
  std::vector<Slot> slots_;
};

FieldSlots fieldSlots;

}  // namespace

bool defineExpressionField(std::string_view name, std::string_view expression, FieldType type) {
  ExprPtr parsed = parseExpression(expression);
  return parsed && fieldSlots.add({multiByteToWide(name), std::move(parsed), type});
}

void clearExpressionFields() { fieldSlots.clear(); }

}  // namespace velmora
