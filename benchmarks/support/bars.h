#pragma once

#include <string_view>

namespace velmora::bench {

// The report of one benchmark program. A bar is a limit on a ratio taken within one run, so that
// it means the same on any machine.
class Bars {
 public:
  void atMost(std::string_view what, double value, double bar);
  void atLeast(std::string_view what, double value, double bar);

  // A measurement that is shown and not judged.
  void figure(std::string_view what, double value, std::string_view unit);

  bool allHeld() const { return allHeld_; }

 private:
  void judge(std::string_view what, double value, const char* relation, double bar, bool held);

  bool allHeld_ = true;
};

// Each benchmark program defines this; main() calls it and fails when a bar was missed.
void measure(Bars& bars);

}  // namespace velmora::bench
