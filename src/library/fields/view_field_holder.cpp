/*
 * Adds the property map and the column layout to the values that can be read back; writing needs
 * no override, since the base class handles both types.
 */
#include "library/fields/view_field_holder.h"

namespace velmora {

void ViewFieldHolder::setColumnLayout(std::optional<ColumnLayout> layout) {
  setOrRemoveField(kColumnLayout, std::move(layout));
}

FieldValue ViewFieldHolder::readValue(DataInput& in, FieldId id, const SongReadContext* context) {
  if (id == kProperties.id) return readPropertyMap(in);
  if (id == kColumnLayout.id) return ColumnLayout::read(in);
  return CustomFieldHolder::readValue(in, id, context);
}

}  // namespace velmora
