#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

inline constexpr int kHttpPort = 80;

// The lookup server's host name, as chosen when the plug-in was built (VELMORA_LOOKUP_HOST).
std::string defaultServerHost();

struct ProxySettings {
  bool enabled = false;
  std::wstring host;
  int port = kHttpPort;
  bool authEnabled = false;
  std::wstring user;
  std::wstring password;

  bool operator==(const ProxySettings&) const = default;
};

struct ServerSettings {
  bool useServer = true;
  std::string host = defaultServerHost();
  int port = 10001;  // of the direct connection
  ProxySettings proxy;
  bool trafficLog = false;  // see dumpTraffic
};

// How the network is reached. Any thread may read or change this, and none of them waits for the
// network: a request works from one snapshot, so a change takes effect between two requests.
class TransportSettings {
 public:
  explicit TransportSettings(ServerSettings initial = {}) : values_(std::move(initial)) {}

  ServerSettings snapshot() const;
  bool useServer() const;

  void setUseServer(bool on);
  void setTrafficLog(bool on);

  // Takes "host:port", or "host" to keep the port.
  void setServerAddress(std::string_view hostAndPort);

  // Replaces every proxy value at once, as when the stored settings are read.
  void setProxySettings(ProxySettings proxy);

  void setProxy(std::wstring host, int port);
  void disableProxy();  // keeps the host, the port and the credentials
  void setProxyCredentials(std::wstring user, std::wstring password);
  void disableProxyCredentials();

  // Installs `replacement` unless somebody has changed the proxy values from `expected`.
  bool replaceProxy(const ProxySettings& expected, ProxySettings replacement);

 private:
  mutable std::mutex mutex_;
  ServerSettings values_;
};

// The settings that the user's preferences govern.
TransportSettings& transportSettings();

}  // namespace velmora
