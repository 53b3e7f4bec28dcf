#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

// Keeps threads apart on a library and its records: many may read, or one may write.
//
// A thread may nest any scope in a WriteScope, and a ReadScope in a ReadScope. Readers never wait
// for a writer that is itself waiting, so a long read (a save) does not hold up a short one.
class LibraryGuard {
 public:
  class [[nodiscard]] ReadScope {
   public:
    explicit ReadScope(LibraryGuard& guard) : guard_(guard) { guard_.beginRead(); }
    ~ReadScope() { guard_.endRead(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    LibraryGuard& guard_;
  };

  class [[nodiscard]] WriteScope {
   public:
    // Throws std::logic_error on a thread that is only reading: two such would wait for ever.
    explicit WriteScope(LibraryGuard& guard) : guard_(guard) { guard_.beginWrite(); }
    ~WriteScope() { guard_.endWrite(); }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

   private:
    LibraryGuard& guard_;
  };

 private:
  void beginRead();
  void endRead();
  void beginWrite();
  void endWrite();

  std::mutex mutex_;
  std::condition_variable changed_;
  // One entry for each open ReadScope.
  std::vector<std::thread::id> readers_;
  int waitingReaders_ = 0;
  std::thread::id writer_;
  int writeDepth_ = 0;
  // Writers take turns in the order of their arrival.
  std::uint64_t nextTicket_ = 0;
  std::uint64_t currentTicket_ = 0;
};

}  // namespace velmora
