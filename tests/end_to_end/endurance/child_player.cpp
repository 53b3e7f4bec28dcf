/*
 * Starts player.exe with its output sent to a file, and owns the process handle until the
 * destructor has ended the process and seen it go. A failed start or a hang is reported by an
 * exception.
 */
#include "end_to_end/endurance/child_player.h"

#include <stdexcept>

#include "standins/player/host/plugin_module.h"

namespace velmora::standin {
namespace {

// Keeps an argument with spaces, such as a path, in one piece on the command line.
std::string quoted(const std::string& argument) { return '"' + argument + '"'; }

HANDLE openInheritable(const std::string& file) {
  // The child can write to the handle only if it is inheritable and CreateProcessA is told to pass
  // handles on.
  SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
  const HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("Cannot write " + file);
  return handle;
}

}  // namespace

ChildPlayer::ChildPlayer(const std::vector<std::string>& arguments, const std::string& outputFile) {
  std::string line = quoted(besideProgram("player.exe"));
  for (const std::string& argument : arguments) line += ' ' + quoted(argument);

  const HANDLE output = openInheritable(outputFile);
  STARTUPINFOA startup{.cb = sizeof startup,
                       .dwFlags = STARTF_USESTDHANDLES,
                       .hStdOutput = output,
                       .hStdError = output};
  PROCESS_INFORMATION started{};
  const BOOL created = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &started);
  // The child has its own copy by now. Closing before the check releases the file after a failed
  // start too.
  CloseHandle(output);
  if (!created) throw std::runtime_error("Cannot start " + line);
  CloseHandle(started.hThread);
  process_ = started.hProcess;
}

ChildPlayer::~ChildPlayer() {
  kill();
  // TerminateProcess only begins the end of a process; waiting makes sure that it is gone before
  // the handle is closed.
  WaitForSingleObject(process_, INFINITE);
  CloseHandle(process_);
}

bool ChildPlayer::kill() {
  return !hasExited() && TerminateProcess(process_, ERROR_PROCESS_ABORTED);
}

DWORD ChildPlayer::waitForExit(std::chrono::seconds patience) const {
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(patience);
  if (WaitForSingleObject(process_, static_cast<DWORD>(milliseconds.count())) != WAIT_OBJECT_0) {
    throw std::runtime_error("The player hangs");
  }
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

}  // namespace velmora::standin
