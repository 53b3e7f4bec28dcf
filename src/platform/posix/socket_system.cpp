/*
 * Provides the POSIX side of the socket calls that differ between systems, and looks up IPv4
 * addresses by host name. SocketLibrary has nothing to start here, so it counts as started at
 * once.
 */
#include "platform/socket_system.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {

SocketLibrary::SocketLibrary() : started_(true) {}
SocketLibrary::~SocketLibrary() = default;

bool socket_system::prepare(Handle handle) {
  return ::fcntl(handle, F_SETFD, FD_CLOEXEC) == 0 && ::fcntl(handle, F_SETFL, O_NONBLOCK) == 0;
}

void socket_system::release(Handle handle) { ::close(handle); }

bool socket_system::lastCallWouldBlock() {
  // Ask right after the failed call, before another one changes errno.
  return errno == EAGAIN || errno == EINPROGRESS || errno == EINTR;
}

bool socket_system::waitFor(Handle handle, SocketEvent event, std::chrono::milliseconds time) {
  pollfd watch{handle, static_cast<short>(event == SocketEvent::readable ? POLLIN : POLLOUT), 0};
  // A time-out gives 0 and an error -1, both false.
  return ::poll(&watch, 1, static_cast<int>(time.count())) > 0;
}

std::optional<std::uint32_t> lookUpHostName(const std::string& name, const std::stop_token& stop) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  wanted.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The stop request is checked once, before the lookup, which then runs to its end.
  if (stop.stop_requested() || ::getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) {
    return std::nullopt;
  }
  const auto address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  ::freeaddrinfo(found);
  return ntohl(address);
}

}  // namespace velmora
