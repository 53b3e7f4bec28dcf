#pragma once

#include <cstdint>

#include "library/records/analysis_values.h"

namespace velmora {

class DataInput;
class DataOutput;

// The sound of a group of songs: for each measure, how many standard deviations the group's mean
// lies from the library's.
struct Profile {
  ProfileValues values{};
  // The number of analysed songs behind the values.
  std::int32_t sampleCount = 0;

  // An unknown version fails the stream; it does not throw.
  static Profile read(DataInput& in);
  void write(DataOutput& out) const;
  // The record without its version byte.
  void writeBody(DataOutput& out) const;

  // Prints the profile on standard output.
  void dump() const;

  bool operator==(const Profile&) const = default;
};

inline double profileDistanceSquared(const Profile& a, const Profile& b) {
  double sum = 0;
  for (std::size_t i = 0; i < kAnalysisSize; ++i) {
    const double difference = a.values[i] - b.values[i];
    sum += difference * difference;
  }
  return sum;
}

}  // namespace velmora
