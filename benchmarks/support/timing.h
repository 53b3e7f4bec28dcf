#pragma once

#include <functional>

namespace velmora::bench {

struct Seconds {
  double wall = 0;
  double cpu = 0;  // of this process, all threads, without the programs it starts
};

// The time of a single call, for work that is long or cannot be repeated.
Seconds timeOnce(const std::function<void()>& work);

// The time of one call in the best of a few rounds, each long enough to measure.
Seconds timeRepeated(const std::function<void()>& work);

// Keeps the optimiser from dropping the computation of `value`.
template <typename T>
void keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace velmora::bench
