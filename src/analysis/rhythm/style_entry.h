#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/rhythm/bar_onsets.h"

namespace velmora {

// Wrong sixteenths in the low and in the high row of a bar.
struct RowMismatches {
  int low = 0;
  int high = 0;

  int Total() const { return low + high; }
};

// One drum style: for each sixteenth of the low and the high row, whether an onset belongs there.
class StyleEntry {
 public:
  enum class Onset { forbidden, required, either };

  explicit StyleEntry(int id) : id_(id) {}

  int GetId() const { return id_; }
  const std::string& GetGenre() const { return genre_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetAlias() const { return alias_; }
  void SetGenre(std::string_view genre) { genre_ = genre; }
  void SetName(std::string_view name) { name_ = name; }
  void SetAlias(std::string_view alias) { alias_ = alias; }

  // Every cell starts as forbidden. Other rows than the low and the high one are ignored.
  void SetCell(int step, int row, Onset onset);

  // The mismatches that a row may have and still fit; 0 for any other row.
  int GetRowTolerance(int row) const;
  void SetRowTolerance(int row, int mismatches);

  // Compares the first `steps` sixteenths as they lie, without shifting.
  RowMismatches Compare(const BarOnsets& bar, int steps) const;

 private:
  struct Row {
    std::uint32_t required = 0;
    std::uint32_t allowed = 0;
    int tolerance = 0;

    int Mismatches(std::uint32_t onsets, int steps) const;
  };

  static bool IsRow(int row) { return row >= 0 && row < ProfileStats::kComparedRows; }

  int id_;
  std::string genre_;
  std::string name_;
  std::string alias_ = "NoAlias";
  std::array<Row, ProfileStats::kComparedRows> rows_{};
};

// The styles that songs are matched against, numbered from 1. Of equal matches the earlier wins.
std::vector<StyleEntry> builtInStyles();

}  // namespace velmora
