#pragma once

#include <cmath>

namespace velmora {

// A closed interval of doubles.
class Range {
 public:
  constexpr Range() = default;
  constexpr Range(double low, double high) : low_(low), high_(high) {}

  constexpr void Set(double low, double high) { *this = Range(low, high); }
  constexpr void Set(double value) { Set(value, value); }

  // Moves the nearer end out to `value` when it lies outside.
  constexpr void Extend(double value) {
    if (value < low_) {
      low_ = value;
    } else if (value > high_) {
      high_ = value;
    }
  }

  constexpr double Low() const { return low_; }
  constexpr double High() const { return high_; }
  constexpr double Mid() const { return (low_ + high_) / 2; }
  constexpr int LowInt() const { return static_cast<int>(low_); }
  constexpr int HighInt() const { return static_cast<int>(high_); }
  constexpr int MidInt() const { return static_cast<int>(Mid()); }

  double Length() const { return std::abs(high_ - low_); }
  // The number of whole values from one end to the other, both included.
  int Count() const { return static_cast<int>(Length()) + 1; }

  constexpr bool SpansZero() const { return high_ >= 0 && low_ <= 0; }
  constexpr bool IsPositive() const { return high_ > 0 && low_ >= 0; }
  constexpr bool IsNegative() const { return high_ <= 0 && low_ < 0; }

  constexpr bool Contains(double value) const { return low_ <= value && value <= high_; }
  constexpr bool Contains(const Range& other) const {
    return low_ <= other.low_ && other.high_ <= high_;
  }
  // True when an end of `other` lies inside; a range that encloses this one does not overlap it.
  constexpr bool Overlaps(const Range& other) const {
    return Contains(other.low_) || Contains(other.high_);
  }

  constexpr bool operator==(const Range&) const = default;

 private:
  double low_ = 0.0;
  double high_ = 0.0;
};

}  // namespace velmora
