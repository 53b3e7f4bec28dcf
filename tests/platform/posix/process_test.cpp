#include "platform/process.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;

bool runScript(const std::wstring& script, std::chrono::milliseconds wait = 60s) {
  const std::vector<std::wstring> arguments = {L"sh", L"-c", script, L"sh", L"a\" \"b"};
  return runProgram(L"\\bin\\sh", arguments, wait);
}

TEST(RunProgram, SucceedsOnlyOnExitCodeZeroInTime) {
  EXPECT_TRUE(runScript(L"test $# = 1"));
  EXPECT_FALSE(runScript(L"exit 3"));
  EXPECT_FALSE(runScript(L"sleep 1", 10ms));
  EXPECT_FALSE(runProgram(L"\\no\\such\\program", std::vector<std::wstring>{L"program"}));
}

}  // namespace
}  // namespace velmora
