#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/socket.h"
#include "net/transport_settings.h"

// HTTP/1.0, one connection for each request.
namespace velmora {

// No reply of any kind is taken beyond this size.
inline constexpr std::size_t kMaxReplyBytes = 16 << 20;

inline constexpr std::string_view kProxyAuthorization = "Proxy-Authorization: Basic ";

struct HostAndPort {
  std::string host;
  int port = kHttpPort;

  bool operator==(const HostAndPort&) const = default;
};

struct HttpRequest {
  std::string method;
  HostAndPort server;
  std::string text;  // from the path to the line end of the last header
  std::string body;
};

struct HttpResponse {
  int status = 0;  // 0 when no whole reply came
  std::string body;
};

// Whether `host` can stand in a request without breaking its lines.
bool isPlainHostName(std::string_view host);

HostAndPort proxyAddress(const ProxySettings& proxy);

// The header line with the credentials; empty while they are switched off.
std::string proxyAuthorizationHeader(const ProxySettings& proxy);

// Sends a complete request and returns all that the peer says until it closes or falls silent.
// Nothing when it cannot be reached, does not take the whole request or says too much.
std::optional<std::string> httpExchange(const HostAndPort& peer, std::string_view request,
                                        const Patience& patience, bool trafficLog);

// The body of the reply to a complete request; empty on failure.
std::string httpTextExchange(const HostAndPort& peer, std::string_view request);

// Goes through the proxy when one is set, unless that is only the lookup server's own tunnel.
HttpResponse httpRequest(const HttpRequest& request, const ServerSettings& settings,
                         const Patience& patience = {});

// The page at an "http://" address. Nothing unless it comes whole, with status 200, and not empty.
std::optional<std::vector<std::uint8_t>> httpGet(
    std::wstring_view url, const ServerSettings& settings = transportSettings().snapshot(),
    const Patience& patience = {});

// The same as text; empty on failure.
std::string httpGetText(std::wstring_view url);

}  // namespace velmora
