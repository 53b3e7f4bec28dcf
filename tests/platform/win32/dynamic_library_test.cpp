#include "platform/win32/dynamic_library.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

TEST(DynamicLibrary, FindsExportsByName) {
  const DynamicLibrary kernel(L"kernel32.dll");
  auto* processId = kernel.find<DWORD WINAPI()>("GetCurrentProcessId");
  ASSERT_NE(processId, nullptr);
  EXPECT_EQ(processId(), GetCurrentProcessId());
  EXPECT_EQ(kernel.find<void()>("NoSuchExport"), nullptr);
  EXPECT_EQ(DynamicLibrary(L"no_such.dll").find<void()>("GetCurrentProcessId"), nullptr);
}

TEST(DynamicLibrary, IgnoresTheCurrentFolder) {
  const TempDir dir;
  wchar_t system[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  ASSERT_TRUE(copyFile(std::wstring(system) + L"\\version.dll", dir.path(L"planted.dll")));

  const std::wstring before = currentFolder();
  ASSERT_TRUE(SetCurrentDirectoryW(dir.path().c_str()));
  EXPECT_FALSE(DynamicLibrary(L"planted.dll").isLoaded());
  SetCurrentDirectoryW(before.c_str());
  EXPECT_TRUE(DynamicLibrary(dir.path(L"planted.dll")).isLoaded());
}

}  // namespace
}  // namespace velmora
