#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora::standin {

// Long enough for an emulated program on a busy machine: only a fault makes anyone wait it out.
inline constexpr std::chrono::seconds kPatience{120};
inline constexpr std::chrono::milliseconds kPollInterval{10};

// Polls until `condition` answers something true, and returns that. Throws when patience runs out.
template <class Condition>
auto waitUntil(const std::string& what, Condition condition,
               std::chrono::seconds patience = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (auto answer = condition()) return answer;
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("Gave up waiting for " + what);
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace velmora::standin
