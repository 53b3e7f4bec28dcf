/*
 * Runs a command with its output and errors sent to temporary files, waits for it to end, and
 * reads both files back before their folder goes away.
 */
#include "support/posix/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {

ToolResult runTool(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  // The pointers borrow from `command`, which outlives the call; the cast only suits the
  // signature, as the strings are not changed. At least one word is needed.
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  // Files rather than pipes, so that no amount of output can block the tool.
  const TempDir dir;
  const std::string output = dir.nativePath(L"output");
  const std::string errors = dir.nativePath(L"errors");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // A tool that reads its input meets the end at once instead of waiting.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                   0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT,
                                   0600);
  pid_t child = 0;
  // Returns an error number itself; errno is not used.
  const int failure = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);

  int status = 0;
  if (failure != 0 || waitpid(child, &status, 0) != child) {
    return {.errors = "Cannot run " + command.front()};
  }
  // A tool ended by a signal has no exit status and gives -1, but what it wrote is still returned.
  return {.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          .output = readTextFile(dir.path(L"output")),
          .errors = readTextFile(dir.path(L"errors"))};
}

}  // namespace velmora
