#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "net/socket.h"
#include "net/transport_settings.h"
#include "processing/transport/payload.h"

namespace velmora {

// The TCP connection to the lookup server, kept open from one request to the next. Not for two
// threads at once.
class DirectConnection {
 public:
  // After a failed connect, none is tried for `retryDelay`.
  explicit DirectConnection(std::chrono::milliseconds retryDelay) : retryDelay_(retryDelay) {}

  // True when there is a connection afterwards. `force` overrides the delay and useServer.
  bool open(const ServerSettings& settings, const Patience& patience, bool force);
  void close() { socket_.reset(); }
  void resetRetry() { lastFailure_.reset(); }

  // Connects as needed; a failure closes the connection.
  std::optional<Payload> exchange(std::span<const std::uint8_t> request,
                                  const ServerSettings& settings, const Patience& patience);

 private:
  bool mayConnect(const ServerSettings& settings) const;
  bool send(std::span<const std::uint8_t> request, const Patience& patience);
  std::optional<Payload> receive(const Patience& patience);

  std::chrono::milliseconds retryDelay_;
  std::optional<Socket> socket_;
  std::optional<std::chrono::steady_clock::time_point> lastFailure_;
};

}  // namespace velmora
