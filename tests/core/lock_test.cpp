/*
 * Checks ScopedLock through its trace in the log and through attempts from a second thread.
 */
#include "core/lock.h"

#include <gtest/gtest.h>

#include <future>

#include "support/captured_log.h"

namespace velmora {
namespace {

bool isFreeForOtherThreads(CriticalSection& section) {
  // The owner may enter its section again, so only an attempt on another thread can show that it
  // is taken.
  const auto attempt = [&] { return ScopedLock(section, LockId::putJob, std::try_to_lock).held(); };
  return std::async(std::launch::async, attempt).get();
}

TEST(ScopedLock, TracesEachStep) {
  const CapturedLog log(2);
  CriticalSection section;
  // Belongs to this thread alone: the other one's line shows 0.
  traceCheckpoint = 501;
  {
    const ScopedLock lock(section, LockId::save);
    EXPECT_FALSE(isFreeForOtherThreads(section));
  }
  EXPECT_EQ(
      log.text(),
      "[Lock  9 - try] 501\n[Lock  9 - acquired]\n[Lock  2 - try*] 0\n[Lock  9 - released]\n");
}

TEST(ScopedLock, NestsAndReleasesOnlyOnce) {
  const CapturedLog log(1);
  CriticalSection section;
  {
    const ScopedLock outer(section, LockId::getJob);
    {
      ScopedLock inner(section, LockId::save);
      // The destructor must not release again, or the outer lock's hold would be lost.
      inner.release();
    }
    EXPECT_FALSE(isFreeForOtherThreads(section));
  }
  EXPECT_TRUE(isFreeForOtherThreads(section));
  EXPECT_EQ(log.text(), "");
}

}  // namespace
}  // namespace velmora
