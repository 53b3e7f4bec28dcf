#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/socket.h"
#include "net/transport_settings.h"
#include "processing/transport/payload.h"

// The route through a proxy: each request is an HTTP GET, and both messages travel as base64.
namespace velmora {

// `serverWebPort` is where the lookup server itself takes such requests, in their short form.
std::string makeTunnelRequest(std::span<const std::uint8_t> request, const ServerSettings& settings,
                              int serverWebPort = kHttpPort);

// Nothing for an error status, an empty payload, or one that is shorter than it says.
std::optional<Payload> decodeTunnelReply(std::string_view reply);

std::optional<Payload> exchangeThroughTunnel(std::span<const std::uint8_t> request,
                                             const ServerSettings& settings, int serverWebPort,
                                             const Patience& patience);

}  // namespace velmora
