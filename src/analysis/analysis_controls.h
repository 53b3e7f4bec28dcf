#pragma once

#include <atomic>

#include "core/error.h"

// How other threads steer whatever analysis is running in this process.

namespace velmora {

// Processing is being stopped: the analysis no longer pauses, and ends after its current step.
inline std::atomic<bool> analysisStopRequested{false};
// The player is quitting: the analysis throws QuickShutdown at once.
inline std::atomic<bool> quickShutdownRequested{false};
// How many transforms run between two pauses of 1 ms; 0 never pauses.
inline std::atomic<int> fftThrottleCount{0};

class QuickShutdown : public Error {
 public:
  QuickShutdown() : Error("Aborting analysis to achieve quick shutdown.") {}
};

// Cheap enough for every round of any long loop.
inline void throwIfQuickShutdown() {
  if (quickShutdownRequested.load(std::memory_order_relaxed)) throw QuickShutdown();
}

// Counts one transform and answers how long to sleep before it: 1 ms when the throttle is due,
// else 0, which only yields the processor.
int nextTransformPauseMs();

}  // namespace velmora
