#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class DataInput;
class DataOutput;

// How a list view is laid out. The library stores it for the user interface and never looks inside.
struct ColumnLayout {
  std::vector<std::pair<std::int32_t, std::int32_t>> columns;
  std::int32_t sortColumn = -1;
  bool ascending = true;

  // Throws on a version it does not know.
  static ColumnLayout read(DataInput& in);
  void write(DataOutput& out) const;

  bool operator==(const ColumnLayout&) const = default;
};

class ColumnLayoutHolder {
 public:
  virtual ~ColumnLayoutHolder() = default;

  virtual const ColumnLayout* getColumnLayout() const = 0;
  // No layout removes the present one.
  virtual void setColumnLayout(std::optional<ColumnLayout> layout) = 0;
};

}  // namespace velmora
