#include "processing/transport/tunnel.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/text/base64.h"
#include "core/text/characters.h"
#include "net/http.h"
#include "net/http_reply.h"
#include "net/traffic_dump.h"
#include "processing/trace_step.h"

namespace velmora {
namespace {

// The decoder would take whatever follows, a last chunk or a proxy's remark, for zeros.
std::string_view leadingBase64(std::string_view text) {
  const auto end = std::ranges::find_if_not(
      text, [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '+' || c == '/'; });
  return {text.begin(), end};
}

}  // namespace

std::string makeTunnelRequest(std::span<const std::uint8_t> request, const ServerSettings& settings,
                              int serverWebPort) {
  const bool toServerItself =
      proxyAddress(settings.proxy) == HostAndPort{settings.host, serverWebPort};
  std::string text = toServerItself ? "GET " : "GET http://" + settings.host;
  text += "/proxy/index.jsp?";
  if (settings.trafficLog) text += "LOG=1&";
  // The server expects the base64 text unescaped.
  text += "REQUEST=" + base64Encode(request) + " HTTP/1.0\r\n";
  text += "Host: " + settings.host + "\r\n";
  return text + proxyAuthorizationHeader(settings.proxy) + "\r\n";
}

std::optional<Payload> decodeTunnelReply(std::string_view reply) {
  const HttpReply parsed = parseHttpReply(reply);
  if (parsed.hasStatusLine && parsed.status != kHttpOk) return std::nullopt;

  Payload payload = base64Decode(leadingBase64(parsed.body));
  if (payload.size() <= kReplyLengthBytes) return std::nullopt;
  const std::size_t length = loadBigEndian<std::uint32_t>(payload.data());
  payload.erase(payload.begin(), payload.begin() + kReplyLengthBytes);
  if (length > payload.size()) return std::nullopt;
  payload.resize(length);
  return payload;
}

std::optional<Payload> exchangeThroughTunnel(std::span<const std::uint8_t> request,
                                             const ServerSettings& settings, int serverWebPort,
                                             const Patience& patience) {
  if (!isPlainHostName(settings.host)) return std::nullopt;
  if (settings.trafficLog) dumpTraffic("***********************\nSEND DATA - USING PROXY");
  reach(TraceStep::tunnelExchange);
  const auto reply = httpExchange(proxyAddress(settings.proxy),
                                  makeTunnelRequest(request, settings, serverWebPort), patience,
                                  settings.trafficLog);
  reach(TraceStep::tunnelDecode);
  return reply ? decodeTunnelReply(*reply) : std::nullopt;
}

}  // namespace velmora
