#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// A Kaiser-windowed sinc low-pass.
struct SincFilter {
  int length;          // In input samples, both wings and the centre.
  int unityGainScale;  // Also its cut-off, in 16384ths of half the sample rate.
};

inline constexpr SincFilter kLargeSincFilter{65, 14746};
inline constexpr SincFilter kSmallSincFilter{13, 13128};

// One wing of a filter's impulse response, from its centre outwards.
class FilterWing {
 public:
  // A position in the wing has these below the entry's index.
  static constexpr int kEntryFractionBits = 7;

  FilterWing(const SincFilter& filter, bool interpolate);

  // Without the 0 that the last entry is interpolated towards.
  int size() const { return static_cast<int>(entries_.size()) - 1; }

  // 0 from entry `end` on.
  std::int16_t TapAt(int position, int end) const {
    const int index = position >> kEntryFractionBits;
    if (index >= end) return 0;
    const int fraction = interpolate_ ? position - (index << kEntryFractionBits) : 0;
    const int slope = entries_[index + 1] - entries_[index];
    return static_cast<std::int16_t>(entries_[index] + ((slope * fraction) >> kEntryFractionBits));
  }

 private:
  std::vector<std::int16_t> entries_;
  bool interpolate_;
};

}  // namespace velmora
