#include "net/socket.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/text/no_case.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kStopPollInterval{20};
constexpr std::size_t kReceivePiece = 16 * 1024;

bool isReservedAsInvalid(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  return equalsNoCase(host, "invalid") || endsWithNoCase(host, ".invalid");
}

}  // namespace

std::optional<SocketAddress> resolveAddress(const std::string& host, int port,
                                            const std::stop_token& stop) {
  if (port < 1 || port > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
  // Winsock takes an empty name for this machine's own.
  if (host.empty() || isReservedAsInvalid(host)) return std::nullopt;
  auto address = parseDottedAddress(host);
  if (!address) address = lookUpHostName(host, stop);
  if (!address || *address == 0) return std::nullopt;
  return SocketAddress{*address, static_cast<std::uint16_t>(port)};
}

bool Socket::await(SocketEvent event, const Patience& patience) const {
  const auto start = std::chrono::steady_clock::now();
  while (!patience.stop.stop_requested()) {
    if (socket_.waitFor(event, kStopPollInterval)) return true;
    const bool limited = patience.timeout.count() >= 0;
    if (limited && std::chrono::steady_clock::now() - start >= patience.timeout) break;
  }
  return false;
}

Socket Socket::accept(const Patience& patience) {
  return await(SocketEvent::readable, patience) ? Socket(socket_.accept()) : Socket();
}

bool Socket::connect(SocketAddress address, const Patience& patience) {
  return socket_.beginConnect(address) && await(SocketEvent::writable, patience) &&
         getOption(SocketOption::pendingError) == 0;
}

std::size_t Socket::sendAll(std::span<const std::uint8_t> bytes, const Patience& patience) {
  std::size_t sent = 0;
  while (sent < bytes.size() && await(SocketEvent::writable, patience)) {
    const int moved = socket_.send(bytes.subspan(sent));
    if (moved == NativeSocket::kWouldBlock) continue;
    if (moved <= 0) break;
    sent += static_cast<std::size_t>(moved);
  }
  return sent;
}

std::vector<std::uint8_t> Socket::recvAll(std::size_t count, const Patience& patience) {
  std::vector<std::uint8_t> received;
  std::array<std::uint8_t, kReceivePiece> piece;
  while (received.size() < count && await(SocketEvent::readable, patience)) {
    const std::size_t wanted = std::min(piece.size(), count - received.size());
    const int moved = socket_.receive(std::span(piece).first(wanted));
    if (moved == NativeSocket::kWouldBlock) continue;
    if (moved <= 0) break;
    received.insert(received.end(), piece.begin(), piece.begin() + moved);
  }
  return received;
}

bool Socket::hasInput() const { return socket_.waitFor(SocketEvent::readable, {}); }

}  // namespace velmora
