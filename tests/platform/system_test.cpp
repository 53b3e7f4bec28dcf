#include <gtest/gtest.h>

#include <thread>

#include "platform/locale.h"
#include "platform/memory_status.h"
#include "platform/registry.h"
#include "platform/thread_priority.h"

namespace velmora {
namespace {

TEST(Locale, DatesAreUtcInUsEnglish) {
  EXPECT_EQ(formatDate(0, DateForm::shortForm), L"1/1/1970");
  EXPECT_EQ(formatDate(-1, DateForm::shortForm), L"12/31/1969");
  EXPECT_EQ(formatDate(1'234'567'890, DateForm::longForm), L"Friday, February 13, 2009");
}

TEST(MemoryStatus, IsPlausible) {
  const MemoryStatus status = memoryStatus();
  EXPECT_GT(status.totalPhysical, 64u << 20);
  EXPECT_GT(status.availableVirtual, 0u);
  EXPECT_LE(status.availableVirtual, status.totalVirtual);
}

TEST(ThreadPriority, AThreadCanLowerItsOwn) {
  std::jthread([] { EXPECT_TRUE(setCurrentThreadPriority(ThreadPriority::lowest)); });
}

TEST(Registry, MissingKeyIsNeitherReadNorMade) {
  constexpr std::wstring_view kKey = L"Software\\Velmora Missing Key";
  EXPECT_FALSE(writeRegistryString(RegistryRoot::currentUser, kKey, L"name", L"text"));
  EXPECT_FALSE(readRegistryString(RegistryRoot::currentUser, kKey, L"name"));
}

}  // namespace
}  // namespace velmora
