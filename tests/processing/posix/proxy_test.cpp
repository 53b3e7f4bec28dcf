/*
 * Runs the shared-results check through a real tinyproxy that asks for a login and forwards to the
 * test's LookupServer. The helper class writes a configuration to a temporary folder, runs the
 * program on a thread and waits for its pid file.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "core/text/format.h"
#include "core/text/numbers.h"
#include "platform/file_system.h"
#include "processing/lookups/connection_test.h"
#include "processing/shared_results.h"
#include "support/lookup_server.h"
#include "support/loopback.h"
#include "support/posix/run_tool.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

// A real proxy that asks for a login, and hands every request on to one port of this machine.
class Tinyproxy {
 public:
  explicit Tinyproxy(int upstreamPort) {
    writeFile(folder_.path(L"conf"),
              formatText("Listen 127.0.0.1\nPort %d\nTimeout 60\nBasicAuth ann sesame\n"
                         "Upstream http 127.0.0.1:%d\nPidFile \"%s\"\n",
                         port_, upstreamPort, folder_.nativePath(L"pid").c_str()));
    thread_ = std::jthread([this] {
      // The call blocks until the proxy ends. The outer timeout kills it after 300 seconds, should
      // the destructor never get to it.
      runTool(
          {"timeout", "-s", "KILL", "300", "tinyproxy", "-d", "-c", folder_.nativePath(L"conf")});
    });
    EXPECT_TRUE(eventually([this] { return processId() > 0; }));
  }

  ~Tinyproxy() {
    // The check matters because kill with 0 would signal the test's own process group. Once the
    // proxy is dead, the thread's call returns and its join can finish.
    if (processId() > 0) ::kill(processId(), SIGKILL);
  }

  ServerSettings settings(const wchar_t* password) const {
    return {.host = "lookup.invalid", .proxy = {true, L"127.0.0.1", port_, true, L"ann", password}};
  }

 private:
  // Known once the proxy listens.
  pid_t processId() const {
    const std::wstring file = folder_.path(L"pid");
    return pathExists(file) ? leadingNumber(readTextFile(file)) : 0;
  }

  const TempDir folder_;
  const int port_ = closedPort();
  // Declared last, so it is joined before the folder with the configuration and pid file goes.
  std::jthread thread_;
};

TEST(Proxy, SharesResultsOnlyWithTheRightPassword) {
  const LookupServer server;
  const Tinyproxy proxy(server.httpPort());

  PipelineRig stranger(proxy.settings(L"barley"));
  EXPECT_FALSE(testConnection({}, stranger.transport));
  // With the wrong password no tunnel request may reach the server behind the proxy.
  EXPECT_EQ(server.counts().tunnelRequests, 0);

  PipelineRig first(proxy.settings(L"sesame"));
  PipelineRig second(proxy.settings(L"sesame"));
  expectResultsAreShared(first, second);
}

}  // namespace
}  // namespace velmora
