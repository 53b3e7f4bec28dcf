#include "net/http.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/log.h"
#include "core/text/base64.h"
#include "core/text/encoding.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "net/http_reply.h"
#include "net/traffic_dump.h"

namespace velmora {
namespace {

constexpr std::string_view kScheme = "http://";

struct WebAddress {
  HostAndPort server;
  std::string path;
};

bool breaksRequestLine(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string escapedPath(std::string_view path) {
  std::string escaped;
  for (const char c : path) {
    escaped += breaksRequestLine(c) ? formatText("%%%02x", c) : std::string(1, c);
  }
  return escaped;
}

std::optional<WebAddress> parseWebAddress(std::string_view url) {
  if (!url.starts_with(kScheme)) return std::nullopt;
  url.remove_prefix(kScheme.size());
  const auto authority = url.substr(0, url.find('/'));
  const auto path = url.substr(authority.size());
  const auto colon = authority.find(':');

  WebAddress address{{std::string(authority.substr(0, colon))},
                     path.empty() ? "/" : escapedPath(path)};
  if (colon != std::string_view::npos) {
    address.server.port = leadingNumber(authority.substr(colon + 1));
  }
  if (!isPlainHostName(address.server.host)) return std::nullopt;
  return address;
}

std::string absolutePrefix(const HostAndPort& server) {
  std::string prefix = std::string(kScheme) + server.host;
  if (server.port != kHttpPort) prefix += ':' + std::to_string(server.port);
  return prefix;
}

std::optional<Socket> connectToPeer(const HostAndPort& peer, const Patience& patience) {
  const auto address = resolveAddress(peer.host, peer.port, patience.stop);
  Socket socket;
  if (!address) {
    logMessage("gethostbyname failed: " + (peer.host.empty() ? "null" : peer.host));
  } else if (!socket.create()) {
    logMessage("Error (2)");
  } else if (!socket.connect(*address, patience)) {
    logMessage("Error (3)");
  } else {
    return socket;
  }
  return std::nullopt;
}

}  // namespace

bool isPlainHostName(std::string_view host) {
  return !host.empty() && std::ranges::none_of(host, breaksRequestLine);
}

HostAndPort proxyAddress(const ProxySettings& proxy) {
  return {wideToMultiByte(proxy.host), proxy.port};
}

std::string proxyAuthorizationHeader(const ProxySettings& proxy) {
  if (!proxy.authEnabled) return {};
  const std::string login = wideToMultiByte(proxy.user) + ':' + wideToMultiByte(proxy.password);
  return std::string(kProxyAuthorization) + base64Encode(asBytes(login)) + "\r\n";
}

std::optional<std::string> httpExchange(const HostAndPort& peer, std::string_view request,
                                        const Patience& patience, bool trafficLog) {
  auto socket = connectToPeer(peer, patience);
  if (!socket) return std::nullopt;
  if (trafficLog) dumpTraffic(kRequestHeading, request);
  if (socket->sendAll(asBytes(request), patience) < request.size()) return std::nullopt;

  const auto reply = socket->recvAll(kMaxReplyBytes + 1, patience);
  if (reply.size() > kMaxReplyBytes || patience.stop.stop_requested()) return std::nullopt;
  if (trafficLog) dumpTraffic(kResponseHeading, asText(reply));
  return std::string(asText(reply));
}

std::string httpTextExchange(const HostAndPort& peer, std::string_view request) {
  const auto reply = httpExchange(peer, request, {}, transportSettings().snapshot().trafficLog);
  return reply ? std::string(parseHttpReply(*reply).body) : std::string();
}

HttpResponse httpRequest(const HttpRequest& request, const ServerSettings& settings,
                         const Patience& patience) {
  const HostAndPort proxy = proxyAddress(settings.proxy);
  const bool proxyIsRemote = settings.proxy.enabled && proxy.host != defaultServerHost();
  const HostAndPort& peer = proxyIsRemote ? proxy : request.server;

  std::string text = request.method + ' ';
  if (peer != request.server) text += absolutePrefix(request.server);
  text += request.text;
  if (proxyIsRemote) text += proxyAuthorizationHeader(settings.proxy);
  text += "\r\n" + request.body;

  const auto reply = httpExchange(peer, text, patience, settings.trafficLog);
  if (!reply) return {};
  const HttpReply parsed = parseHttpBuffer(*reply);
  if (parsed.body.size() < parsed.contentLength.value_or(0)) return {};
  return {parsed.status, std::string(parsed.body)};
}

std::optional<std::vector<std::uint8_t>> httpGet(std::wstring_view url,
                                                 const ServerSettings& settings,
                                                 const Patience& patience) {
  const auto address = parseWebAddress(wideToMultiByte(url));
  if (!address) return std::nullopt;
  const std::string text = address->path + " HTTP/1.0\r\nHost: " + address->server.host +
                           "\r\nUser-Agent: Velmora Mixer\r\n";
  const HttpResponse response = httpRequest({"GET", address->server, text}, settings, patience);
  if (response.status != kHttpOk || response.body.empty()) return std::nullopt;
  return std::vector<std::uint8_t>(response.body.begin(), response.body.end());
}

std::string httpGetText(std::wstring_view url) {
  const auto page = httpGet(url);
  return page ? std::string(asText(*page)) : std::string();
}

}  // namespace velmora
