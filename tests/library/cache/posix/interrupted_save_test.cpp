#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/file_system.h"
#include "support/cache_image.h"
#include "support/library_builder.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

// A dirty library, large enough to be written in several pieces, over an older cache file.
struct InterruptedSave : testing::Test {
  InterruptedSave() { library->setPath(cache); }

  // Forks a process that prepares itself, saves, and exits with 0 when the save succeeded.
  pid_t saveInChild(const std::function<void()>& prepare) {
    writeFile(cache, oldBytes);
    const pid_t child = fork();
    if (child != 0) return child;
    prepare();
    _exit(library->flush(true) ? 0 : 1);
  }

  TempDir dir;
  std::wstring cache = dir.path(L"default.zblib");
  std::unique_ptr<Library> library = generateLibrary(400);
  Bytes oldBytes = fullCache();
  Bytes newBytes = imageOf(*library);
};

TEST_F(InterruptedSave, FullDiskLeavesTheOldCache) {
  for (const rlim_t room : {std::size_t{0}, newBytes.size() / 2, newBytes.size() - 1}) {
    const pid_t child = saveInChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{room, room};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << room;
    EXPECT_TRUE(readFile(cache) == oldBytes) << room;
    EXPECT_FALSE(pathExists(cache + L"-saving"));
  }
}

TEST_F(InterruptedSave, KillAtAnySystemCallLeavesOneCacheWhole) {
  int leftOld = 0;
  int leftNew = 0;
  for (bool killed = true; killed;) {
    const pid_t child = saveInChild([] {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
      raise(SIGSTOP);
    });
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) GTEST_SKIP() << "This system does not let a process be traced.";

    // Each round lets the save go one step further: into its next system call, or out of it.
    for (int steps = leftOld + leftNew; steps > 0 && WIFSTOPPED(status); --steps) {
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
      waitpid(child, &status, 0);
    }
    killed = WIFSTOPPED(status);
    if (killed) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    const Bytes left = readFile(cache);
    ASSERT_TRUE(left == oldBytes || left == newBytes) << "after step " << leftOld + leftNew;
    ++(left == oldBytes ? leftOld : leftNew);
  }
  EXPECT_GT(leftOld, 8);
  EXPECT_GT(leftNew, 1);
}

}  // namespace
}  // namespace velmora
