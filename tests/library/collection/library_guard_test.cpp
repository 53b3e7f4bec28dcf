/*
 * Checks that a LibraryGuard admits several readers or one writer, and that scopes nest within a
 * thread unless a write is asked for under nothing but a read. Threads do the contending, and each
 * scope lets go at the end of its block.
 */
#include "library/collection/library_guard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using ReadScope = LibraryGuard::ReadScope;
using WriteScope = LibraryGuard::WriteScope;

TEST(LibraryGuard, NestsButDoesNotUpgrade) {
  LibraryGuard guard;
  {
    const WriteScope outer(guard);
    const ReadScope middle(guard);
    const WriteScope inner(guard);
  }
  const ReadScope reading(guard);
  EXPECT_THROW(const WriteScope upgrade(guard), std::logic_error);
}

TEST(LibraryGuard, ReaderPassesAWriterThatWaitsForAnotherReader) {
  LibraryGuard guard;
  // Declared outside the block, because a future from std::async waits for its task when
  // destroyed, and the writer cannot finish while longRead lives.
  std::future<void> writer;
  std::future<void> reader;
  {
    const ReadScope longRead(guard);
    writer = std::async(std::launch::async, [&] { const WriteScope scope(guard); });
    EXPECT_EQ(writer.wait_for(50ms), std::future_status::timeout);
    reader = std::async(std::launch::async, [&] { const ReadScope scope(guard); });
    EXPECT_EQ(reader.wait_for(60s), std::future_status::ready);
  }
  writer.get();
}

TEST(LibraryGuard, WritersHaveTheLibraryToThemselves) {
  constexpr int kRounds = 500;
  LibraryGuard guard;
  int count = 0;
  const auto work = [&] {
    for (int round = 0; round < kRounds; ++round) {
      {
        const WriteScope scope(guard);
        ++count;
        if (round % 50 == 0) std::this_thread::yield();
        ++count;
      }
      const ReadScope scope(guard);
      // The count is odd only between a writer's two increments.
      ASSERT_EQ(count % 2, 0);
    }
  };
  { const std::jthread threads[] = {std::jthread(work), std::jthread(work), std::jthread(work)}; }
  EXPECT_EQ(count, 3 * 2 * kRounds);
}

}  // namespace
}  // namespace velmora
