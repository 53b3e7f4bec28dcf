/*
 * Offers loopback sockets and a tiny web server for network tests. CannedWebServer runs serve() on
 * its own thread, one connection at a time, until its destruction asks the thread to stop; the
 * mutex guards the list of requests, which the thread and the test share.
 */
#include "support/loopback.h"

#include <stdexcept>
#include <utility>

#include "core/bytes.h"
#include "platform/clock.h"

namespace velmora {

using namespace std::chrono_literals;

Socket listenOnLoopback() {
  Socket socket;
  // Port 0 lets the system choose a free one, which localPort() then tells.
  if (!socket.create() || !socket.bind({*parseDottedAddress(kLoopback), 0}) || !socket.listen()) {
    throw std::runtime_error("cannot listen on loopback");
  }
  return socket;
}

// The listener lives until its port has been read, and is closed on return.
int closedPort() { return listenOnLoopback().localPort(); }

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    sleepFor(2ms);
  }
  return true;
}

CannedWebServer::CannedWebServer(std::string reply)
    : thread_([this, text = std::move(reply)](const std::stop_token& stop) {
        while (!stop.stop_requested()) serve(text, {kDefaultNetworkTimeout, stop});
      }) {}

void CannedWebServer::serve(const std::string& reply, const Patience& patience) {
  Socket client = listener_.accept(patience);
  if (!client.valid()) return;
  std::string request;
  // Reads up to the blank line only, so a request body is never recorded.
  while (!request.ends_with("\r\n\r\n")) {
    const auto next = client.recvAll(1, patience);
    if (next.empty()) return;
    request += asText(next);
  }
  {
    // Noted before the reply goes out, so a client that has its reply finds its request in the
    // list. The lock ends before the sending, which may be slow.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  client.sendAll(asBytes(reply), patience);
}

std::wstring CannedWebServer::url(const std::wstring& path) const {
  return L"http://127.0.0.1:" + std::to_wstring(port()) + path;
}

std::vector<std::string> CannedWebServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace velmora
