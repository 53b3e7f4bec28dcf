/*
 * Admits readers together and writers singly, with one mutex and one condition variable behind all
 * waits. Writers queue by ticket, yet even the one whose turn it is waits until no reader is
 * active or waiting.
 */
#include "library/collection/library_guard.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

void LibraryGuard::beginRead() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  // With room made first, nothing can throw once writers have begun to give way to us.
  readers_.reserve(readers_.size() + waitingReaders_ + 1);
  ++waitingReaders_;
  changed_.wait(lock, [&] { return writeDepth_ == 0 || writer_ == self; });
  --waitingReaders_;
  readers_.push_back(self);
}

void LibraryGuard::endRead() {
  const std::lock_guard lock(mutex_);
  // Drops one entry only, so an outer ReadScope of this thread still counts.
  readers_.erase(std::ranges::find(readers_, std::this_thread::get_id()));
  if (readers_.empty()) changed_.notify_all();
}

void LibraryGuard::beginWrite() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  // A nested write takes no ticket, as it would wait for its own thread's turn to end.
  if (writer_ != self) {
    if (std::ranges::find(readers_, self) != readers_.end()) {
      throw std::logic_error("The library cannot be changed from within a read scope");
    }
    const std::uint64_t ticket = nextTicket_++;
    changed_.wait(
        lock, [&] { return ticket == currentTicket_ && readers_.empty() && waitingReaders_ == 0; });
    writer_ = self;
  }
  ++writeDepth_;
}

void LibraryGuard::endWrite() {
  const std::lock_guard lock(mutex_);
  if (--writeDepth_ > 0) return;
  writer_ = {};
  ++currentTicket_;
  changed_.notify_all();
}

}  // namespace velmora
