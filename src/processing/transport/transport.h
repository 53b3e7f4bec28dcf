#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>

#include "net/http.h"
#include "net/transport_settings.h"
#include "processing/transport/busy_gate.h"
#include "processing/transport/direct_connection.h"
#include "processing/transport/payload.h"

namespace velmora {

struct TransportPolicy {
  std::chrono::milliseconds timeout = kDefaultNetworkTimeout;  // of each wait for the peer
  std::chrono::milliseconds gateWait = std::chrono::minutes(1);
  std::chrono::milliseconds retryDelay = std::chrono::minutes(5);
  HostAndPort fallback{defaultServerHost(), kHttpPort};  // the server's own tunnel
};

// Carries requests to the lookup server and its replies back, one at a time: over a direct
// connection, or through the tunnel while a proxy is set. Any thread may use it, and the stop token
// of a call ends its every wait at once.
class Transport {
 public:
  explicit Transport(TransportSettings& settings, TransportPolicy policy = {})
      : settings_(settings), policy_(std::move(policy)), direct_(policy_.retryDelay) {}

  TransportSettings& settings() const { return settings_; }

  // The reply's payload; nothing on any failure. The first direct request that fails is repeated
  // through the server's own tunnel, which becomes the proxy if it answers.
  std::optional<Payload> talkToServerTransport(std::span<const std::uint8_t> request,
                                               const std::stop_token& stop = {}) noexcept;

  // Opens the direct connection ahead of a request; false in tunnel mode. `force` connects even
  // while the server is switched off or a failed connect is recent.
  bool getConnection(bool force, const std::stop_token& stop = {});

  // Never waits: a request that is travelling finishes first and closes the connection after it.
  void closeConnection();

  void resetConnectRetry() { retryRequested_ = true; }
  void disableServerFallback() { fallbackAllowed_ = false; }

  // `handler` hears of the switch to the tunnel, on the thread of the request that made it.
  void setFallbackHandler(std::function<void()> handler);

 private:
  std::optional<Payload> sendData(std::span<const std::uint8_t> request,
                                  const ServerSettings& settings, const Patience& patience);
  std::optional<Payload> fallBackToTunnel(std::span<const std::uint8_t> request,
                                          const ServerSettings& settings, const Patience& patience);
  void notifyServerFallback();
  void catchUpOnRequests();

  TransportSettings& settings_;
  const TransportPolicy policy_;

  BusyGate gate_;
  DirectConnection direct_;  // behind gate_
  std::atomic<bool> closeRequested_ = false;
  std::atomic<bool> retryRequested_ = false;
  std::atomic<bool> fallbackAllowed_ = true;

  std::mutex handlerMutex_;
  std::function<void()> fallbackHandler_;
};

// The transport that the pipeline and the connection test share, under transportSettings().
Transport& serverTransport();

}  // namespace velmora
