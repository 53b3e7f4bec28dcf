#pragma once

#include "library/fields/column_layout.h"
#include "library/fields/custom_field_holder.h"

namespace velmora {

// The custom fields of something that a list view can show: the library, or a song filter.
class ViewFieldHolder : public CustomFieldHolder, public ColumnLayoutHolder {
 public:
  static constexpr FieldKey<PropertyMap> kProperties{200};
  static constexpr FieldKey<ColumnLayout> kColumnLayout{201};

  const ColumnLayout* getColumnLayout() const override { return getField(kColumnLayout); }
  void setColumnLayout(std::optional<ColumnLayout> layout) override;

 protected:
  FieldValue readValue(DataInput& in, FieldId id, const SongReadContext* context) override;
};

}  // namespace velmora
