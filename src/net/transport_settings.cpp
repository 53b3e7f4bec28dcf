#include "net/transport_settings.h"

#include <utility>

#include "core/text/numbers.h"

namespace velmora {

std::string defaultServerHost() { return VELMORA_LOOKUP_HOST; }

ServerSettings TransportSettings::snapshot() const {
  const std::lock_guard lock(mutex_);
  return values_;
}

bool TransportSettings::useServer() const {
  const std::lock_guard lock(mutex_);
  return values_.useServer;
}

void TransportSettings::setUseServer(bool on) {
  const std::lock_guard lock(mutex_);
  values_.useServer = on;
}

void TransportSettings::setTrafficLog(bool on) {
  const std::lock_guard lock(mutex_);
  values_.trafficLog = on;
}

void TransportSettings::setServerAddress(std::string_view hostAndPort) {
  const std::lock_guard lock(mutex_);
  const auto colon = hostAndPort.find(':');
  values_.host = hostAndPort.substr(0, colon);
  if (colon != std::string_view::npos) values_.port = leadingNumber(hostAndPort.substr(colon + 1));
}

void TransportSettings::setProxySettings(ProxySettings proxy) {
  const std::lock_guard lock(mutex_);
  values_.proxy = std::move(proxy);
}

void TransportSettings::setProxy(std::wstring host, int port) {
  const std::lock_guard lock(mutex_);
  values_.proxy.enabled = true;
  values_.proxy.host = std::move(host);
  values_.proxy.port = port;
}

void TransportSettings::disableProxy() {
  const std::lock_guard lock(mutex_);
  values_.proxy.enabled = false;
}

void TransportSettings::setProxyCredentials(std::wstring user, std::wstring password) {
  const std::lock_guard lock(mutex_);
  values_.proxy.authEnabled = true;
  values_.proxy.user = std::move(user);
  values_.proxy.password = std::move(password);
}

void TransportSettings::disableProxyCredentials() {
  const std::lock_guard lock(mutex_);
  values_.proxy.authEnabled = false;
}

bool TransportSettings::replaceProxy(const ProxySettings& expected, ProxySettings replacement) {
  const std::lock_guard lock(mutex_);
  if (values_.proxy != expected) return false;
  values_.proxy = std::move(replacement);
  return true;
}

TransportSettings& transportSettings() {
  static TransportSettings settings;
  return settings;
}

}  // namespace velmora
