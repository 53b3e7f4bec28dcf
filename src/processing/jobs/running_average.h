#pragma once

#include <array>
#include <cstddef>

namespace velmora {

class DataInput;
class DataOutput;

// The mean of the last five values.
class RunningAverage {
 public:
  explicit RunningAverage(double initial) : initial_(initial) {}

  void update(double value);
  double average() const;

  // An impossible count fails the stream and changes nothing.
  void read(DataInput& in);
  void write(DataOutput& out) const;

 private:
  static constexpr std::size_t kLength = 5;

  double initial_;
  std::array<double, kLength> values_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

// What the estimates of the jobs' durations come from.
struct RunningAverages {
  RunningAverage secondsPerNameLookup{5.0};
  RunningAverage secondsPerFingerprint{5.0};
  RunningAverage analysisSecondsPerSecond{1.0};
};

void readRunningAverages(DataInput& in, RunningAverages& averages);
void writeRunningAverages(DataOutput& out, const RunningAverages& averages);

}  // namespace velmora
