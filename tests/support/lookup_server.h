#pragma once

#include <string>

#include "net/socket.h"
#include "net/transport_settings.h"

namespace velmora {

// The stand-in of standins/lookup_server, running on loopback for as long as this object lives.
// It starts under Wine too.
class LookupServer {
 public:
  struct Counts {
    int connections = 0;  // on the direct port
    int directRequests = 0;
    int tunnelRequests = 0;
  };

  LookupServer();

  int port() const { return port_; }
  // Takes the tunnel's requests whatever host they name, so it can be set as the proxy.
  int httpPort() const { return httpPort_; }

  ServerSettings directSettings() const;
  ServerSettings tunnelSettings() const;

  // A name from faults.py; "none" makes the server honest again.
  void setFault(const std::string& name) const;
  Counts counts() const;

 private:
  std::string control(const std::string& command) const;

  Socket lifeline_;
  int port_ = 0;
  int httpPort_ = 0;
};

}  // namespace velmora
