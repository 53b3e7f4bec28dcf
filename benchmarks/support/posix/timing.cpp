/*
 * Times a function with Google Benchmark and returns seconds per call. timeOnce and timeRepeated
 * enrol the work with their own limits; runEnrolled then runs it, empties the registry and returns
 * the lowest times that BestRound saw. The registry is shared by the whole process, so these calls
 * must not nest.
 */
#include "benchmarks/support/timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace velmora::bench {
namespace {

class BestRound : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also bring summary rows such as the mean, which are not rounds.
      if (run.run_type != Run::RT_Iteration) continue;
      const auto calls = static_cast<double>(run.iterations);
      best.wall = std::min(best.wall, run.real_accumulated_time / calls);
      best.cpu = std::min(best.cpu, run.cpu_accumulated_time / calls);
    }
  }

  Seconds best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
};

benchmark::internal::Benchmark* enrol(const std::function<void()>& work) {
  // Holds only a reference, so `work` must live until runEnrolled returns.
  const auto loop = [&work](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  return benchmark::RegisterBenchmark("work", loop)->MeasureProcessCPUTime()->UseRealTime();
}

Seconds runEnrolled() {
  BestRound reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, "work");
  // Otherwise the next call would run this work again, through a reference that may no longer be
  // valid.
  benchmark::ClearRegisteredBenchmarks();
  return reporter.best;
}

}  // namespace

Seconds timeOnce(const std::function<void()>& work) {
  enrol(work)->Iterations(1);
  return runEnrolled();
}

Seconds timeRepeated(const std::function<void()>& work) {
  enrol(work)->MinTime(0.1)->Repetitions(5);
  return runEnrolled();
}

}  // namespace velmora::bench
