#include "platform/process.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/command_line.h"
#include "platform/win32/unique_handle.h"

namespace velmora {

std::uint32_t currentProcessId() { return GetCurrentProcessId(); }

int processorCount() {
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  return std::max(static_cast<int>(info.dwNumberOfProcessors), 1);
}

std::wstring executablePath() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring buffer(kLongestPath, L'\0');
  return buffer.substr(0, GetModuleFileNameW(nullptr, buffer.data(), kLongestPath));
}

bool runProgram(std::wstring_view program, std::span<const std::wstring> arguments,
                std::chrono::milliseconds wait) {
  std::wstring commandLine = buildCommandLine(arguments);
  STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(std::wstring(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started)) {
    return false;
  }
  const UniqueHandle process(started.hProcess);
  const UniqueHandle thread(started.hThread);

  DWORD exitCode = 0;
  return WaitForSingleObject(process.get(), static_cast<DWORD>(wait.count())) == WAIT_OBJECT_0 &&
         GetExitCodeProcess(process.get(), &exitCode) && exitCode == 0;
}

}  // namespace velmora
