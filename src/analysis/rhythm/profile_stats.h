#pragma once

#include <array>
#include <vector>

namespace velmora {

// Two bars count as the same when their `Mismatch` is at most this: one onset may differ.
inline constexpr double kLooseRhythmTolerance = 1.1;
inline constexpr double kStrictRhythmTolerance = 0.0;

// The pattern of one bar, or of a group of similar bars: a column for each sixteenth and a row for
// each onset source.
class ProfileStats {
 public:
  static constexpr int kColumns = 32;
  static constexpr int kRows = 4;
  static constexpr int kLowRow = 0;
  static constexpr int kHighRow = 1;
  static constexpr int kComparedRows = 2;
  static constexpr int kColumnsPerBeat = 4;

  enum class Field { level, levelSpread, extra, extraSpread };
  enum class Fit { loose, tight };
  enum class Rows { low, high, both };
  enum class Direction { earlier, later };

  void Reset() { *this = ProfileStats(); }

  // Numbers the bar, which becomes the only member of its own group.
  void SetId(int id);
  int GetId() const { return id_; }
  const std::vector<int>& Members() const { return members_; }

  // Cells outside the grid are ignored and read as 0. `value` passes through `Contrast`.
  void SetCell(int column, int row, double value, double extra);
  double GetCell(int column, int row, Field field = Field::level) const;
  double Contrast(double value) const;
  int UsedColumns() const;
  bool IsEmpty() const;
  // The row's sum of one field for each bar that the record stands for.
  double RowFieldMean(int row, Field field) const;

  // The cells of the low and the high row that differ: 1 for a clear difference, 0.5 for a slight.
  double Mismatch(const ProfileStats& other) const;
  bool Equals(const ProfileStats& other, double rhythmTolerance) const;

  // Summed level differences of the low and the high row, larger between unequal weights.
  std::array<double, kComparedRows> Distance(const ProfileStats& other) const;
  static bool WithinLimits(const std::array<double, kComparedRows>& distance, Fit fit);
  bool Matches(const ProfileStats& other, Fit fit) const;

  // Takes `other` into this group: the cells become weighted means.
  void Merge(const ProfileStats& other);
  // Adds every cell field, the weight and the score.
  void Accumulate(const ProfileStats& other);
  // Scales each row to a largest level of 1; with `clip`, levels below `clipLevel` go first.
  void Normalize(bool clip);
  // Leaves three levels: none, faint and full.
  void Quantize();
  // Moves the levels of the used columns by one, cyclically.
  void Rotate(Rows rows, Direction direction);

  bool active = true;  // Its score still counts when it is merged.
  double barStartMs = 0.0;
  double barLengthMs = 0.0;
  int beats = 4;
  double weight = 1.0;  // The number of bars it stands for.
  double score = 1.0;
  double clipLevel = 0.2;
  double tolerance = 0.5;
  double contrast = 1.0;

 private:
  struct Cell {
    double level = 0.0;
    double levelSpread = 0.0;
    double extra = 0.0;
    double extraSpread = 0.0;
  };
  using Row = std::array<Cell, kColumns>;

  static bool InGrid(int column, int row);
  void RotateRow(Row& row, Direction direction) const;

  int id_ = 0;
  std::vector<int> members_;
  std::array<Row, kRows> rows_{};
};

}  // namespace velmora
