#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace velmora {

// An IPv4 address and a port, both in the machine's byte order. Address 0 is any local address.
struct SocketAddress {
  std::uint32_t address = 0;
  std::uint16_t port = 0;
};

enum class SocketOption { reuseAddress, keepAlive, receiveBuffer, sendBuffer, pendingError };
enum class SocketEvent { readable, writable };

// Keeps the system's socket library started for as long as it lives.
class SocketLibrary {
 public:
  SocketLibrary();
  SocketLibrary(const SocketLibrary&) = delete;
  SocketLibrary& operator=(const SocketLibrary&) = delete;
  // Windows' library is released here; the POSIX one needs nothing.
  ~SocketLibrary();  // NOLINT(performance-trivially-destructible)

  bool started() const { return started_; }

 private:
  bool started_;
};

// One TCP socket of the system. Only waitFor blocks.
class NativeSocket {
 public:
  static constexpr int kFailed = -1;
  static constexpr int kWouldBlock = -2;

  NativeSocket() = default;
  NativeSocket(NativeSocket&& other) noexcept;
  NativeSocket& operator=(NativeSocket&& other) noexcept;
  ~NativeSocket() { close(); }

  bool create();
  void close();
  bool valid() const { return handle_ != kNoHandle; }

  bool bind(SocketAddress address);
  bool listen(int backlog);
  NativeSocket accept();  // not valid when nobody is waiting
  std::uint16_t localPort() const;

  // The attempt is over once the socket is writable; pendingError then tells how it went.
  bool beginConnect(SocketAddress address);

  // Whether `event` or an error came within `time`.
  bool waitFor(SocketEvent event, std::chrono::milliseconds time) const;

  // The number of bytes moved, kFailed or kWouldBlock. Receiving 0 means that the peer has closed.
  int send(std::span<const std::uint8_t> bytes);
  int receive(std::span<std::uint8_t> bytes);

  bool setOption(SocketOption option, int value);
  std::optional<int> getOption(SocketOption option) const;

 private:
  static constexpr std::intptr_t kNoHandle = -1;

  bool adopt(std::intptr_t handle);

  SocketLibrary library_;
  std::intptr_t handle_ = kNoHandle;
};

std::optional<std::uint32_t> parseDottedAddress(const std::string& text);

// The first address that the system's resolver knows for `name`. On Windows a stop request ends
// the wait at once; elsewhere the resolver has to answer first.
std::optional<std::uint32_t> lookUpHostName(const std::string& name, const std::stop_token& stop);

}  // namespace velmora
