#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>

namespace velmora {

// Lets one thread through at a time. Unlike a wait for a mutex, a wait for it can be cut short.
class BusyGate {
  struct Leave {
    void operator()(BusyGate* gate) const { gate->leave(); }
  };

 public:
  // Holds the gate for as long as it lives.
  using Pass = std::unique_ptr<BusyGate, Leave>;

  // Null when the gate stays taken for `wait`, or until a stop is requested.
  Pass enter(std::chrono::milliseconds wait, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    if (!released_.wait_for(lock, std::move(stop), wait, [this] { return !busy_; })) return nullptr;
    busy_ = true;
    return Pass(this);
  }

  Pass tryEnter() { return enter({}, {}); }

 private:
  void leave() {
    const std::lock_guard lock(mutex_);
    busy_ = false;
    released_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable_any released_;
  bool busy_ = false;
};

}  // namespace velmora
