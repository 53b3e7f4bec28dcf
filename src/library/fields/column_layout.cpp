/*
 * Stores a column layout as a version byte, a count, that many integer pairs, the sort column and
 * the direction. No field carries a label, so read and write must keep the same order.
 */
#include "library/fields/column_layout.h"

#include "core/streams/data_output.h"
#include "library/fields/checked_reading.h"

namespace velmora {
namespace {

constexpr int kColumnLayoutVersion = 1;

}  // namespace

ColumnLayout ColumnLayout::read(DataInput& in) {
  if (in.readByte() != kColumnLayoutVersion) throw Error("Unsupported version (ColumnLayout)");
  ColumnLayout layout;
  // A pair takes 8 bytes in the file; readCount throws on a count that cannot fit before resize
  // allocates anything.
  layout.columns.resize(
      readCount(in, 2 * sizeof(std::int32_t), sizeof(decltype(layout.columns)::value_type)));
  for (auto& [first, second] : layout.columns) {
    first = in.readInt();
    second = in.readInt();
  }
  layout.sortColumn = in.readInt();
  layout.ascending = in.readBoolean();
  return layout;
}

void ColumnLayout::write(DataOutput& out) const {
  out.writeByte(kColumnLayoutVersion);
  out.writeInt(static_cast<std::int32_t>(columns.size()));
  for (const auto& [first, second] : columns) {
    out.writeInt(first);
    out.writeInt(second);
  }
  out.writeInt(sortColumn);
  out.writeBoolean(ascending);
}

}  // namespace velmora
