#include "processing/transport/direct_connection.h"

#include <utility>

#include "core/bytes.h"
#include "core/log.h"
#include "core/text/base64.h"
#include "core/text/format.h"
#include "net/http.h"
#include "net/traffic_dump.h"
#include "processing/trace_step.h"

namespace velmora {

bool DirectConnection::mayConnect(const ServerSettings& settings) const {
  return settings.useServer &&
         (!lastFailure_ || std::chrono::steady_clock::now() - *lastFailure_ >= retryDelay_);
}

bool DirectConnection::open(const ServerSettings& settings, const Patience& patience, bool force) {
  // Input between two requests is a hang-up, or bytes that would pass for the next song's reply.
  if (socket_ && socket_->hasInput()) close();
  if (socket_) return true;
  if (!force && !mayConnect(settings)) return false;

  const auto address = resolveAddress(settings.host, settings.port, patience.stop);
  if (address) {
    Socket socket;
    if (socket.create() && socket.connect(*address, patience)) socket_ = std::move(socket);
  }
  if (socket_) {
    resetRetry();
  } else if (!patience.stop.stop_requested()) {
    lastFailure_ = std::chrono::steady_clock::now();
  }
  return socket_.has_value();
}

std::optional<Payload> DirectConnection::exchange(std::span<const std::uint8_t> request,
                                                  const ServerSettings& settings,
                                                  const Patience& patience) {
  if (settings.trafficLog) {
    dumpTraffic("****************************\nSEND DATA - DIRECT CONNECTION");
  }
  reach(TraceStep::directConnect);
  if (!open(settings, patience, false)) return std::nullopt;
  if (settings.trafficLog) dumpTraffic(kRequestHeading, base64Encode(request));

  auto reply = send(request, patience) ? receive(patience) : std::nullopt;
  if (!reply) {
    close();
  } else if (settings.trafficLog) {
    dumpTraffic(kResponseHeading, base64Encode(*reply));
  }
  return reply;
}

bool DirectConnection::send(std::span<const std::uint8_t> request, const Patience& patience) {
  reach(TraceStep::directSend);
  const std::size_t sent = socket_->sendAll(request, patience);
  if (sent == request.size()) return true;
  logMessage(formatText("Error communicating with server (1) : %zu/%zu", sent, request.size()));
  return false;
}

std::optional<Payload> DirectConnection::receive(const Patience& patience) {
  reach(TraceStep::directReceiveLength);
  const auto head = socket_->recvAll(kReplyLengthBytes, patience);
  if (head.size() < kReplyLengthBytes) {
    logMessage(formatText("Error communicating with server (2) : %zu", head.size()));
    return std::nullopt;
  }

  reach(TraceStep::directReceivePayload);
  const std::size_t length = loadBigEndian<std::uint32_t>(head.data());
  Payload payload;
  if (length <= kMaxReplyBytes) payload = socket_->recvAll(length, patience);
  if (payload.size() < length) {
    logMessage(formatText("Error communicating with server (3) : %zu/%zu", length, payload.size()));
    return std::nullopt;
  }
  return payload;
}

}  // namespace velmora
