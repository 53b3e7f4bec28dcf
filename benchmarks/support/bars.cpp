/*
 * Prints a line for each measurement and turns the bars into the program's exit code. atMost and
 * atLeast choose the comparison, and judge words the verdict, which figure prints where a unit
 * would stand. One missed bar is remembered to the end. main returns 0 when all bars held, 1 when
 * one was missed and 2 when a standard exception ended the run.
 */
#include "benchmarks/support/bars.h"

#include <cstdio>
#include <exception>
#include <string>

namespace velmora::bench {

void Bars::atMost(std::string_view what, double value, double bar) {
  judge(what, value, "<=", bar, value <= bar);
}

void Bars::atLeast(std::string_view what, double value, double bar) {
  judge(what, value, ">=", bar, value >= bar);
}

void Bars::figure(std::string_view what, double value, std::string_view unit) {
  std::printf("  %-66s %10.3f %s\n", std::string(what).c_str(), value, std::string(unit).c_str());
  // Shows each line at once, even when the output goes to a pipe and the next measurement takes
  // long.
  std::fflush(stdout);
}

void Bars::judge(std::string_view what, double value, const char* relation, double bar, bool held) {
  char verdict[48];
  std::snprintf(verdict, sizeof verdict, "%s %-6g %s", relation, bar, held ? "ok" : "MISSED");
  figure(what, value, verdict);
  allHeld_ = allHeld_ && held;
}

}  // namespace velmora::bench

int main() {
  try {
    velmora::bench::Bars bars;
    velmora::bench::measure(bars);
    return bars.allHeld() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
    return 2;
  }
}
