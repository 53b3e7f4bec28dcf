/*
 * Keeps the onset levels of a bar or a group of bars, and offers the comparisons and arithmetic
 * that grouping needs. Mismatch counts differing cells against the tolerance, while Distance sums
 * the differences and scales them by how unequal the weights are. Merge folds another record in as
 * a weighted mean, whereas Accumulate plainly adds. Normalize and then Quantize bring blended
 * levels back to a few fixed ones, so that groups can be compared closely again.
 */
#include "analysis/rhythm/profile_stats.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Caps the member list only; a group's weight and score go on growing beyond it.
constexpr std::size_t kMaxMembers = 128;
constexpr double kLooseDistance = 2.0;
constexpr double kTightDistance = 0.01;
constexpr double kFaintShareOfTolerance = 0.8;

}  // namespace

void ProfileStats::SetId(int id) {
  id_ = id;
  members_ = {id};
}

bool ProfileStats::InGrid(int column, int row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

void ProfileStats::SetCell(int column, int row, double value, double extra) {
  if (!InGrid(column, row)) return;
  rows_[row][column].level = Contrast(value);
  rows_[row][column].extra = extra;
}

double ProfileStats::GetCell(int column, int row, Field field) const {
  if (!InGrid(column, row)) return 0.0;
  const Cell& cell = rows_[row][column];
  switch (field) {
    case Field::level: return cell.level;
    case Field::levelSpread: return cell.levelSpread;
    case Field::extra: return cell.extra;
    case Field::extraSpread: return cell.extraSpread;
  }
  return 0.0;
}

double ProfileStats::Contrast(double value) const {
  // Stretches values away from 0.5: a contrast of 2 turns 0.7 into 0.9 and 0.2 into 0, while a
  // contrast of 1 leaves the range 0 to 1 as it is.
  return std::clamp((value - 0.5) * contrast + 0.5, 0.0, 1.0);
}

// Four beats use 16 columns; from 8 beats on, all 32 are used.
int ProfileStats::UsedColumns() const { return std::clamp(beats * kColumnsPerBeat, 0, kColumns); }

bool ProfileStats::IsEmpty() const {
  return std::ranges::none_of(rows_, [](const Row& row) {
    return std::ranges::any_of(row, [](const Cell& cell) { return cell.level > 0.0; });
  });
}

double ProfileStats::RowFieldMean(int row, Field field) const {
  double sum = 0.0;
  for (int column = 0; column < kColumns; ++column) sum += GetCell(column, row, field);
  // The divisor is the weight, not the number of columns: levels that sum to 6 at weight 3 give 2.
  return sum / weight;
}

double ProfileStats::Mismatch(const ProfileStats& other) const {
  double mismatch = 0.0;
  for (int row = 0; row < kComparedRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const double difference = std::abs(GetCell(column, row) - other.GetCell(column, row));
      // With the default tolerance of 0.5, a difference above 0.75 counts fully and one above 0.25
      // counts half.
      if (difference > (tolerance + 1.0) / 2) {
        mismatch += 1.0;
      } else if (difference > tolerance / 2) {
        mismatch += 0.5;
      }
    }
  }
  return mismatch;
}

bool ProfileStats::Equals(const ProfileStats& other, double rhythmTolerance) const {
  // At 1.1, one clear difference or two slight ones pass, but three slight ones, at 1.5, do not.
  return Mismatch(other) <= rhythmTolerance;
}

std::array<double, ProfileStats::kComparedRows> ProfileStats::Distance(
    const ProfileStats& other) const {
  std::array<double, kComparedRows> distance{};
  for (int row = 0; row < kComparedRows; ++row) {
    double sum = 0.0;
    for (int column = 0; column < kColumns; ++column) {
      sum += std::abs(other.GetCell(column, row) - GetCell(column, row));
    }
    // Equal weights give a factor of 1. Weights 1 and 3 give about 1.67, so their levels may
    // differ by only 1.2 in sum to stay within the loose limit.
    distance[row] = sum * (weight / other.weight + other.weight / weight) * 0.5;
  }
  return distance;
}

bool ProfileStats::WithinLimits(const std::array<double, kComparedRows>& distance, Fit fit) {
  const double limit = fit == Fit::loose ? kLooseDistance : kTightDistance;
  return std::ranges::all_of(distance, [limit](double d) { return std::abs(d) <= limit; });
}

bool ProfileStats::Matches(const ProfileStats& other, Fit fit) const {
  return WithinLimits(Distance(other), fit);
}

void ProfileStats::Merge(const ProfileStats& other) {
  const auto blend = [&](double& mean, double& spread, double value) {
    // The spread must be taken before the mean moves, as it measures the distance from the old
    // mean.
    spread += std::abs(mean - value) * other.weight;
    mean = (other.weight * value + weight * mean) / (other.weight + weight);
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Cell& cell = rows_[row][column];
      blend(cell.level, cell.levelSpread, other.rows_[row][column].level);
      blend(cell.extra, cell.extraSpread, other.rows_[row][column].extra);
    }
  }
  // Every blend above needs the old weight, so it grows only after the last cell. A level of 1 at
  // weight 3, merged with 0 at weight 1, becomes 0.75.
  weight += other.weight;
  if (other.active) score += other.score;
  if (members_.size() < kMaxMembers) members_.push_back(other.id_);
}

void ProfileStats::Accumulate(const ProfileStats& other) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Cell& cell = rows_[row][column];
      const Cell& added = other.rows_[row][column];
      cell.level += added.level;
      cell.levelSpread += added.levelSpread;
      cell.extra += added.extra;
      cell.extraSpread += added.extraSpread;
    }
  }
  weight += other.weight;
  score += other.score;
}

void ProfileStats::Normalize(bool clip) {
  for (Row& row : rows_) {
    double largest = 0.0;
    for (Cell& cell : row) {
      if (clip && cell.level < clipLevel) cell.level = 0.0;
      largest = std::max(largest, cell.level);
    }
    // A row without levels stays as it is, which avoids a division by zero.
    if (largest == 0.0) continue;
    const double scale = 1.0 / largest;
    for (Cell& cell : row) cell.level *= scale;
  }
}

void ProfileStats::Quantize() {
  for (Row& row : rows_) {
    for (Cell& cell : row) {
      if (cell.level > tolerance) {
        cell.level = 1.0;
      } else {
        // With the defaults, 0.6 becomes 1, 0.3 becomes 0.4 and 0.2 becomes 0. The faint 0.4 maps
        // to itself, so quantizing twice changes nothing.
        cell.level = cell.level <= clipLevel ? 0.0 : tolerance * kFaintShareOfTolerance;
      }
    }
  }
}

void ProfileStats::Rotate(Rows rows, Direction direction) {
  if (rows != Rows::high) RotateRow(rows_[kLowRow], direction);
  if (rows != Rows::low) RotateRow(rows_[kHighRow], direction);
}

void ProfileStats::RotateRow(Row& row, Direction direction) const {
  const int last = UsedColumns() - 1;
  for (int i = 0; i < last; ++i) {
    // Neighbour swaps carry one end level across the whole row: the first to the end when moving
    // earlier, the last to the front when moving later. The other cell fields stay in place.
    const int column = direction == Direction::earlier ? i : last - 1 - i;
    std::swap(row[column].level, row[column + 1].level);
  }
}

}  // namespace velmora
