/*
 * Reports facts about the running process and starts other programs. runProgram encodes the
 * arguments, spawns the child with this process's environment, and hands it to endsWell, which
 * polls until the child ends or the time is up.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/posix/native_path.h"

namespace velmora {
namespace {

bool endsWell(pid_t child, std::chrono::milliseconds wait) {
  constexpr std::chrono::milliseconds kPollInterval(5);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  int status = 0;
  pid_t ended = 0;
  // With WNOHANG, 0 means that the child still runs. An error gives -1, which the comparison with
  // the child's id rejects below.
  while ((ended = ::waitpid(child, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    sleepFor(kPollInterval);
  }
  return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::uint32_t currentProcessId() { return static_cast<std::uint32_t>(::getpid()); }

// sysconf answers -1 when it cannot tell, which becomes 1.
int processorCount() { return static_cast<int>(std::max(::sysconf(_SC_NPROCESSORS_ONLN), 1L)); }

std::wstring executablePath() {
  std::error_code ignored;
  return fromNativePath(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
}

bool runProgram(std::wstring_view program, std::span<const std::wstring> arguments,
                std::chrono::milliseconds wait) {
  std::vector<std::string> texts;
  for (const auto& argument : arguments) {
    texts.push_back(encodeText(argument, CodePage::utf8).text);
  }
  // The pointers lead into texts, which must not change until the spawn is done. The extra null
  // element ends the list.
  std::vector<char*> argv(texts.size() + 1, nullptr);
  std::ranges::transform(texts, argv.begin(), [](std::string& text) { return text.data(); });

  pid_t child = 0;
  const std::string file = toNativePath(program);
  return ::posix_spawn(&child, file.c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
         endsWell(child, wait);
}

}  // namespace velmora
