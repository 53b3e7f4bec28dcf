#include "platform/native_socket.h"

#include <algorithm>
#include <utility>

#include "platform/socket_system.h"

namespace velmora {
namespace {

using socket_system::Handle;
using socket_system::Length;

constexpr std::size_t kMaxBytesPerCall = 1 << 20;

Handle systemHandle(std::intptr_t handle) { return static_cast<Handle>(handle); }

sockaddr_in systemAddress(SocketAddress address) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(address.port);
  result.sin_addr.s_addr = htonl(address.address);
  return result;
}

int systemOption(SocketOption option) {
  constexpr int kNames[] = {SO_REUSEADDR, SO_KEEPALIVE, SO_RCVBUF, SO_SNDBUF, SO_ERROR};
  return kNames[static_cast<int>(option)];
}

int bytesPerCall(std::size_t size) { return static_cast<int>(std::min(size, kMaxBytesPerCall)); }

int transferResult(std::ptrdiff_t moved) {
  if (moved >= 0) return static_cast<int>(moved);
  return socket_system::lastCallWouldBlock() ? NativeSocket::kWouldBlock : NativeSocket::kFailed;
}

}  // namespace

NativeSocket::NativeSocket(NativeSocket&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)) {}

NativeSocket& NativeSocket::operator=(NativeSocket&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

bool NativeSocket::create() {
  close();
  return library_.started() && adopt(static_cast<std::intptr_t>(::socket(AF_INET, SOCK_STREAM, 0)));
}

bool NativeSocket::adopt(std::intptr_t handle) {
  handle_ = handle;
  if (valid() && !socket_system::prepare(systemHandle(handle_))) close();
  return valid();
}

void NativeSocket::close() {
  if (!valid()) return;
  ::shutdown(systemHandle(handle_), socket_system::kBothDirections);
  socket_system::release(systemHandle(std::exchange(handle_, kNoHandle)));
}

bool NativeSocket::bind(SocketAddress address) {
  const sockaddr_in name = systemAddress(address);
  return ::bind(systemHandle(handle_), reinterpret_cast<const sockaddr*>(&name), sizeof name) == 0;
}

bool NativeSocket::listen(int backlog) { return ::listen(systemHandle(handle_), backlog) == 0; }

NativeSocket NativeSocket::accept() {
  NativeSocket peer;
  peer.adopt(static_cast<std::intptr_t>(::accept(systemHandle(handle_), nullptr, nullptr)));
  return peer;
}

std::uint16_t NativeSocket::localPort() const {
  sockaddr_in name{};
  Length length = sizeof name;
  ::getsockname(systemHandle(handle_), reinterpret_cast<sockaddr*>(&name), &length);
  return ntohs(name.sin_port);
}

bool NativeSocket::beginConnect(SocketAddress address) {
  const sockaddr_in name = systemAddress(address);
  const int result =
      ::connect(systemHandle(handle_), reinterpret_cast<const sockaddr*>(&name), sizeof name);
  return result == 0 || socket_system::lastCallWouldBlock();
}

bool NativeSocket::waitFor(SocketEvent event, std::chrono::milliseconds time) const {
  return !valid() || socket_system::waitFor(systemHandle(handle_), event, time);
}

int NativeSocket::send(std::span<const std::uint8_t> bytes) {
  return transferResult(::send(systemHandle(handle_), reinterpret_cast<const char*>(bytes.data()),
                               bytesPerCall(bytes.size()), socket_system::kSendFlags));
}

int NativeSocket::receive(std::span<std::uint8_t> bytes) {
  return transferResult(::recv(systemHandle(handle_), reinterpret_cast<char*>(bytes.data()),
                               bytesPerCall(bytes.size()), 0));
}

bool NativeSocket::setOption(SocketOption option, int value) {
  return ::setsockopt(systemHandle(handle_), SOL_SOCKET, systemOption(option),
                      reinterpret_cast<const char*>(&value), sizeof value) == 0;
}

std::optional<int> NativeSocket::getOption(SocketOption option) const {
  int value = 0;
  Length length = sizeof value;
  if (::getsockopt(systemHandle(handle_), SOL_SOCKET, systemOption(option),
                   reinterpret_cast<char*>(&value), &length) != 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint32_t> parseDottedAddress(const std::string& text) {
  const std::uint32_t address = ::inet_addr(text.c_str());
  // The broadcast address is also the answer to a text that is no address.
  if (address == INADDR_NONE && text != "255.255.255.255") return std::nullopt;
  return ntohl(address);
}

}  // namespace velmora
