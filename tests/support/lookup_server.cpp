#include "support/lookup_server.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/bytes.h"
#include "core/text/encoding.h"
#include "net/http.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "support/loopback.h"
#include "support/project_folders.h"

namespace velmora {
namespace {

void startServer(int reportPort) {
  // The shell sees the script's path as $0 and the report port as $1. The quotes keep a path with
  // spaces whole, and the final & lets the shell end while the server runs on.
  std::vector<std::wstring> command = {
      L"\\bin\\sh", L"-c", L"/usr/bin/python3 -B \"$0\" --report-to $1 >/dev/null 2>&1 &",
      utf8ToWide(kSourceFolder) + L"/standins/lookup_server", std::to_wstring(reportPort)};
  // For a program of the build machine Wine answers with undefined handles, and closing those can
  // close a socket of ours. Its own launcher bears that instead: the 64-bit one, which starts even
  // where 32-bit code is emulated.
  const std::wstring wineLauncher = sizeof(void*) == 4 ? L"C:\\windows\\sysnative\\start.exe"
                                                       : L"C:\\windows\\system32\\start.exe";
  if (pathExists(wineLauncher)) {
    // The drive must be added while the shell is still in front; after the next line the launcher
    // is.
    command.front().insert(0, L"Z:");
    command.insert(command.begin(), {wineLauncher, L"/b"});
  }
  runProgram(command.front(), command);
}

std::string receiveLine(Socket& socket) {
  std::string line;
  while (!line.ends_with('\n')) {
    // Reading byte by byte takes nothing beyond the line break.
    const auto next = socket.recvAll(1, {});
    if (next.empty()) throw std::runtime_error("the lookup server did not start");
    line += asText(next);
  }
  return line;
}

}  // namespace

LookupServer::LookupServer() {
  // Listening comes before the start, so the server finds the port open however soon it reports.
  Socket listener = listenOnLoopback();
  startServer(listener.localPort());
  lifeline_ = listener.accept({});
  std::istringstream(receiveLine(lifeline_)) >> port_ >> httpPort_;
}

ServerSettings LookupServer::directSettings() const { return {.host = kLoopback, .port = port_}; }

ServerSettings LookupServer::tunnelSettings() const {
  return {.proxy = {.enabled = true, .host = latin1ToWide(kLoopback), .port = httpPort_}};
}

void LookupServer::setFault(const std::string& name) const { control("fault/" + name); }

LookupServer::Counts LookupServer::counts() const {
  // Relies on the server giving its numbers in just this order.
  Counts counts;
  std::istringstream(control("counts")) >> counts.connections >> counts.directRequests >>
      counts.tunnelRequests;
  return counts;
}

std::string LookupServer::control(const std::string& command) const {
  auto answer =
      httpTextExchange({kLoopback, httpPort_}, "GET /control/" + command + " HTTP/1.0\r\n\r\n");
  if (answer.empty()) throw std::runtime_error("the lookup server did not answer " + command);
  return answer;
}

}  // namespace velmora
