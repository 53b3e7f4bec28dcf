/*
 * Adds and erases observers under the mutex that tell holds while calling them, so remove waits
 * for a running notice.
 */
#include "library/collection/removal_observer.h"

namespace velmora {

void RemovalObservers::add(RemovalObserver& observer) {
  const std::lock_guard lock(mutex_);
  observers_.push_back(&observer);
}

void RemovalObservers::remove(RemovalObserver& observer) {
  const std::lock_guard lock(mutex_);
  std::erase(observers_, &observer);
}

}  // namespace velmora
