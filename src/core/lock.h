#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace velmora {

// A lock that the thread holding it may take again.
class CriticalSection {
 public:
  void enter() { mutex_.lock(); }
  [[nodiscard]] bool tryEnter() { return mutex_.try_lock(); }
  void leave() { mutex_.unlock(); }

  // For std::scoped_lock, which takes the section without a trace.
  void lock() { enter(); }
  void unlock() { leave(); }

 private:
  std::recursive_mutex mutex_;
};

// Guards the job queues, the workers, the song state that jobs write and the saving of the cache.
extern CriticalSection pipelineLock;
// Serialises the filter-expression parser.
extern CriticalSection parserLock;

// The place that takes a lock, as the trace prints it.
enum class LockId {
  getJob = 1,
  putJob = 2,
  stuffArtists = 3,
  workerEnd = 4,
  fingerprintJob1 = 5,
  analysisJob = 6,
  stopWorkers = 7,
  memoryWatch = 8,
  save = 9,
  fingerprintJob2 = 28,
  stuffGenres = 39,
  parseExpression = 40,
  fingerprintJob3 = 47,
};

// The step that a long operation has reached. The trace prints it at every attempt on a lock, so
// that a hang can be placed; every acquisition sets it back to 0.
inline std::atomic<std::int32_t> traceCheckpoint = 0;

// Holds a section for a scope, and logs each step while lockTraceEnabled is set.
class [[nodiscard]] ScopedLock {
 public:
  ScopedLock(CriticalSection& section, LockId id);
  // Takes the section only if that needs no waiting: see held().
  ScopedLock(CriticalSection& section, LockId id, std::try_to_lock_t);
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;
  ~ScopedLock() { release(); }

  bool held() const { return held_; }
  // Lets go before the end of the scope; does nothing when not held.
  void release();

 private:
  void noteAcquired();

  CriticalSection& section_;
  LockId id_;
  bool held_ = false;
};

}  // namespace velmora
