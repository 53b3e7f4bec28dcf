#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/socket.h"

namespace velmora {

inline constexpr char kLoopback[] = "127.0.0.1";

// Listens on a free port of this machine.
Socket listenOnLoopback();

// A port on which nothing listens.
int closedPort();

// Polls for up to a minute; false when `condition` never held.
bool eventually(const std::function<bool()>& condition);

// Answers every HTTP request with the same bytes, and hangs up.
class CannedWebServer {
 public:
  explicit CannedWebServer(std::string reply);

  int port() const { return listener_.localPort(); }
  std::wstring url(const std::wstring& path) const;

  // Each up to and including its blank line.
  std::vector<std::string> requests() const;

 private:
  void serve(const std::string& reply, const Patience& patience);

  Socket listener_ = listenOnLoopback();
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::jthread thread_;
};

}  // namespace velmora
