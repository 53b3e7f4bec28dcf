#include "platform/process.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <shellapi.h>

#include <vector>

#include "platform/win32/command_line.h"

namespace velmora {
namespace {

TEST(CommandLine, TheSystemsParserRecoversEveryArgument) {
  const std::vector<std::wstring> arguments = {LR"(C:\Program Files\tool.exe)",
                                               L"",
                                               L"two words",
                                               LR"(a" "b)",
                                               LR"(C:\folder\)",
                                               LR"(\"\\"\\\)",
                                               L"\"",
                                               L"tab\there"};
  int count = 0;
  wchar_t** parsed = CommandLineToArgvW(buildCommandLine(arguments).c_str(), &count);
  EXPECT_EQ(std::vector<std::wstring>(parsed, parsed + count), arguments);
  LocalFree(parsed);
}

TEST(RunProgram, SucceedsOnlyOnExitCodeZero) {
  if (sizeof(void*) == 4) GTEST_SKIP() << "An emulated program cannot start another";
  const auto runTests = [](const std::wstring& option) {
    return runProgram(executablePath(), std::vector<std::wstring>{L"tests", option});
  };
  EXPECT_TRUE(runTests(L"--gtest_filter=no such test"));
  EXPECT_FALSE(runTests(L"--gtest_flagfile=no such file"));
  EXPECT_FALSE(runProgram(L"C:\\no\\such.exe", std::vector<std::wstring>{L"such"}));
}

}  // namespace
}  // namespace velmora
