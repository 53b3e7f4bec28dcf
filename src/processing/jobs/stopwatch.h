#pragma once

#include <chrono>

namespace velmora {

class Stopwatch {
 public:
  std::chrono::steady_clock::duration elapsed() const {
    return std::chrono::steady_clock::now() - start_;
  }

  int wholeSeconds() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(elapsed()).count());
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace velmora
