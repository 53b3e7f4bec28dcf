#include "processing/transport/transport.h"

#include "core/log.h"
#include "core/text/encoding.h"
#include "processing/trace_step.h"
#include "processing/transport/tunnel.h"

namespace velmora {

std::optional<Payload> Transport::talkToServerTransport(std::span<const std::uint8_t> request,
                                                        const std::stop_token& stop) noexcept try {
  reach(TraceStep::awaitGate);
  const auto pass = gate_.enter(policy_.gateWait, stop);
  const ServerSettings settings = settings_.snapshot();
  if (!pass || !settings.useServer || stop.stop_requested()) return std::nullopt;
  catchUpOnRequests();

  const Patience patience{policy_.timeout, stop};
  auto reply = sendData(request, settings, patience);
  if (!reply && !settings.proxy.enabled && fallbackAllowed_ && !stop.stop_requested()) {
    reply = fallBackToTunnel(request, settings, patience);
  }
  catchUpOnRequests();
  reach(TraceStep::transportDone);
  return reply;
} catch (...) {
  logDebug("Error establishing connection.");
  closeRequested_ = true;
  return std::nullopt;
}

std::optional<Payload> Transport::sendData(std::span<const std::uint8_t> request,
                                           const ServerSettings& settings,
                                           const Patience& patience) {
  if (!settings.proxy.enabled) return direct_.exchange(request, settings, patience);
  return exchangeThroughTunnel(request, settings, policy_.fallback.port, patience);
}

std::optional<Payload> Transport::fallBackToTunnel(std::span<const std::uint8_t> request,
                                                   const ServerSettings& settings,
                                                   const Patience& patience) {
  reach(TraceStep::fallBack);
  ServerSettings tunnel = settings;
  tunnel.proxy.enabled = true;
  tunnel.proxy.host = multiByteToWide(policy_.fallback.host);
  tunnel.proxy.port = policy_.fallback.port;
  // The credentials are for the user's proxy, and the lookup server is not that.
  tunnel.proxy.authEnabled = false;

  auto reply = sendData(request, tunnel, patience);
  if (!patience.stop.stop_requested()) disableServerFallback();
  if (reply && settings_.replaceProxy(settings.proxy, tunnel.proxy)) notifyServerFallback();
  return reply;
}

bool Transport::getConnection(bool force, const std::stop_token& stop) {
  const auto pass = gate_.enter(policy_.gateWait, stop);
  const ServerSettings settings = settings_.snapshot();
  if (!pass || settings.proxy.enabled) return false;
  catchUpOnRequests();
  return direct_.open(settings, {policy_.timeout, stop}, force);
}

void Transport::closeConnection() {
  closeRequested_ = true;
  if (const auto pass = gate_.tryEnter()) catchUpOnRequests();
}

// Does what other threads have asked for without waiting for the gate. The caller holds it.
void Transport::catchUpOnRequests() {
  if (closeRequested_.exchange(false)) direct_.close();
  if (retryRequested_.exchange(false)) direct_.resetRetry();
}

void Transport::setFallbackHandler(std::function<void()> handler) {
  const std::lock_guard lock(handlerMutex_);
  fallbackHandler_ = std::move(handler);
}

void Transport::notifyServerFallback() {
  const std::lock_guard lock(handlerMutex_);
  if (fallbackHandler_) fallbackHandler_();
}

Transport& serverTransport() {
  static Transport transport(transportSettings());
  return transport;
}

}  // namespace velmora
