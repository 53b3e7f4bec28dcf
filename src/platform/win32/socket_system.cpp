#include "platform/socket_system.h"

#include <windows.h>

#include <cstring>
#include <memory>

namespace velmora {
namespace {

constexpr UINT kHostFoundMessage = WM_APP;
constexpr DWORD kLookupPollMs = 20;

struct alignas(hostent) HostEntryBuffer {
  char bytes[MAXGETHOSTSTRUCT];
};

using LookupWindow = std::unique_ptr<HWND__, decltype(&DestroyWindow)>;

LookupWindow makeLookupWindow() {
  return {
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr),
      &DestroyWindow};
}

std::optional<std::uint32_t> firstAddress(const HostEntryBuffer& buffer) {
  const auto* entry = reinterpret_cast<const hostent*>(buffer.bytes);
  if (entry->h_addrtype != AF_INET || !entry->h_addr_list[0]) return std::nullopt;
  std::uint32_t address = 0;
  std::memcpy(&address, entry->h_addr_list[0], sizeof address);
  return ntohl(address);
}

}  // namespace

SocketLibrary::SocketLibrary() {
  WSADATA details;
  started_ = WSAStartup(MAKEWORD(1, 1), &details) == 0;
}

SocketLibrary::~SocketLibrary() {
  if (started_) WSACleanup();
}

bool socket_system::prepare(Handle handle) {
  SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
  u_long nonBlocking = 1;
  return ioctlsocket(handle, static_cast<long>(FIONBIO), &nonBlocking) == 0;
}

void socket_system::release(Handle handle) { closesocket(handle); }

bool socket_system::lastCallWouldBlock() { return WSAGetLastError() == WSAEWOULDBLOCK; }

bool socket_system::waitFor(Handle handle, SocketEvent event, std::chrono::milliseconds time) {
  fd_set watched{1, {handle}};
  fd_set failed{1, {handle}};  // where a refused connect is reported
  const auto ms = static_cast<long>(time.count());
  timeval limit{ms / 1000, ms % 1000 * 1000};
  const int ready = event == SocketEvent::readable ? select(0, &watched, nullptr, nullptr, &limit)
                                                   : select(0, nullptr, &watched, &failed, &limit);
  return ready != 0;
}

// The lookup runs on a thread of Winsock's own, so abandoning it leaves none of our code running.
std::optional<std::uint32_t> lookUpHostName(const std::string& name, const std::stop_token& stop) {
  struct Lookup {
    SocketLibrary library;
    HostEntryBuffer entry;
  };
  auto lookup = std::make_unique<Lookup>();
  const LookupWindow window = makeLookupWindow();
  if (!window || stop.stop_requested()) return std::nullopt;
  const HANDLE task = WSAAsyncGetHostByName(window.get(), kHostFoundMessage, name.c_str(),
                                            lookup->entry.bytes, sizeof lookup->entry.bytes);
  if (!task) return std::nullopt;

  MSG answer;
  while (!PeekMessageW(&answer, window.get(), kHostFoundMessage, kHostFoundMessage,
                       PM_REMOVE | PM_QS_POSTMESSAGE)) {
    if (stop.stop_requested()) {
      WSACancelAsyncRequest(task);
      // Left behind on purpose: the resolver may yet write its answer.
      static_cast<void>(lookup.release());
      return std::nullopt;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kLookupPollMs, QS_POSTMESSAGE);
  }
  if (WSAGETASYNCERROR(answer.lParam) != 0) return std::nullopt;
  return firstAddress(lookup->entry);
}

}  // namespace velmora
