#include "processing/jobs/running_average.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/streams/data_input.h"
#include "core/streams/data_output.h"

namespace velmora {

void RunningAverage::update(double value) {
  values_[next_] = value;
  next_ = (next_ + 1) % kLength;
  count_ = std::min(count_ + 1, kLength);
}

double RunningAverage::average() const {
  if (count_ == 0) return initial_;
  return std::accumulate(values_.begin(), values_.begin() + count_, 0.0) /
         static_cast<double>(count_);
}

void RunningAverage::read(DataInput& in) {
  const auto count = static_cast<std::uint32_t>(in.readInt());
  if (count > kLength || !in.canHold(count, sizeof(double))) {
    in.fail("bad count of a running average");
    return;
  }
  count_ = next_ = 0;
  while (count_ < count) update(in.readDouble());
}

void RunningAverage::write(DataOutput& out) const {
  out.writeInt(static_cast<std::int32_t>(count_));
  for (std::size_t i = 0; i < count_; ++i) out.writeDouble(values_[i]);
}

void readRunningAverages(DataInput& in, RunningAverages& averages) {
  averages.secondsPerNameLookup.read(in);
  averages.secondsPerFingerprint.read(in);
  averages.analysisSecondsPerSecond.read(in);
}

void writeRunningAverages(DataOutput& out, const RunningAverages& averages) {
  averages.secondsPerNameLookup.write(out);
  averages.secondsPerFingerprint.write(out);
  averages.analysisSecondsPerSecond.write(out);
}

}  // namespace velmora
