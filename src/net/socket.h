#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "platform/native_socket.h"

namespace velmora {

inline constexpr std::chrono::milliseconds kDefaultNetworkTimeout{30'000};

// How long one wait for the peer may last, and who can cut it short.
struct Patience {
  std::chrono::milliseconds timeout = kDefaultNetworkTimeout;  // negative: for ever
  std::stop_token stop;
};

// Where `host`, a dotted address or a name, can be reached. Nothing for an unknown name, a port
// that does not exist, or address 0, which would mean this machine. A name under ".invalid" is
// unknown by definition and costs no query.
std::optional<SocketAddress> resolveAddress(const std::string& host, int port,
                                            const std::stop_token& stop = {});

// A TCP socket whose every wait is bounded by a Patience.
class Socket {
 public:
  Socket() = default;
  explicit Socket(NativeSocket adopted) : socket_(std::move(adopted)) {}

  bool create() { return socket_.create(); }
  void close() { socket_.close(); }
  bool valid() const { return socket_.valid(); }

  bool bind(SocketAddress address) { return socket_.bind(address); }
  bool listen() { return socket_.listen(kBacklog); }
  Socket accept(const Patience& patience);  // not valid when nobody came
  std::uint16_t localPort() const { return socket_.localPort(); }

  bool connect(SocketAddress address, const Patience& patience);

  bool setOption(SocketOption option, int value) { return socket_.setOption(option, value); }
  std::optional<int> getOption(SocketOption option) const { return socket_.getOption(option); }

  // The number of bytes that went out: fewer than all when the connection failed.
  std::size_t sendAll(std::span<const std::uint8_t> bytes, const Patience& patience);

  // The next `count` bytes, or those that came before the connection closed or failed. Memory is
  // taken as they arrive, so a peer gains nothing by announcing more than it sends.
  std::vector<std::uint8_t> recvAll(std::size_t count, const Patience& patience);

  // Whether the peer has sent something, or closed its end, since the last read.
  bool hasInput() const;

 private:
  static constexpr int kBacklog = 5;

  bool await(SocketEvent event, const Patience& patience) const;

  NativeSocket socket_;
};

}  // namespace velmora
