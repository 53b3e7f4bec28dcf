// Debian has no Windows build of Google Benchmark, so the clocks are read directly.
#include "benchmarks/support/timing.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace velmora::bench {
namespace {

constexpr int kRounds = 5;
constexpr double kShortestRound = 0.1;

double secondsOf(FILETIME time) {
  // A FILETIME counts steps of 100 ns in two halves of 32 bits: a high half of 1 alone stands for
  // 2^32 * 1e-7, about 429.5 s.
  return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) * 1e-7;
}

// The wall time counts from an arbitrary start, so only the difference between two readings means
// anything.
Seconds now() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
  return {wall.count(), secondsOf(kernel) + secondsOf(user)};
}

// Repeats the work until the round has lasted `shortest` seconds, then divides by the calls made:
// work of 30 ms runs four times to pass 0.1 s.
Seconds timeRound(const std::function<void()>& work, double shortest) {
  const Seconds start = now();
  for (int calls = 1;; ++calls) {
    work();
    const Seconds end = now();
    if (end.wall - start.wall >= shortest) {
      return {(end.wall - start.wall) / calls, (end.cpu - start.cpu) / calls};
    }
  }
}

}  // namespace

// A limit of 0 is met after the first call, so the work runs exactly once.
Seconds timeOnce(const std::function<void()>& work) { return timeRound(work, 0); }

Seconds timeRepeated(const std::function<void()>& work) {
  Seconds best = timeRound(work, kShortestRound);
  for (int round = 1; round < kRounds; ++round) {
    const Seconds next = timeRound(work, kShortestRound);
    // The best wall time and the best CPU time may come from different rounds.
    best = {std::min(best.wall, next.wall), std::min(best.cpu, next.cpu)};
  }
  return best;
}

}  // namespace velmora::bench
