#pragma once

// The few things in which Winsock and POSIX sockets differ. Only the socket sources include this.

#include <chrono>

#include "platform/native_socket.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace velmora::socket_system {

#ifdef _WIN32
using Handle = SOCKET;
using Length = int;
inline constexpr int kBothDirections = SD_BOTH;
inline constexpr int kSendFlags = 0;
#else
using Handle = int;
using Length = socklen_t;
inline constexpr int kBothDirections = SHUT_RDWR;
inline constexpr int kSendFlags = MSG_NOSIGNAL;
#endif

// Makes the socket non-blocking and keeps it from the programs that the host starts.
bool prepare(Handle handle);
void release(Handle handle);
bool lastCallWouldBlock();
bool waitFor(Handle handle, SocketEvent event, std::chrono::milliseconds time);

}  // namespace velmora::socket_system
