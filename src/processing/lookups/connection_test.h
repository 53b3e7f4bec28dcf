#pragma once

#include <stop_token>

#include "processing/transport/transport.h"

namespace velmora {

// Sends one ordinary request and tells whether the lookup server answered it. This can take
// minutes: call it from a std::jthread, whose stop request ends it at once with false. A success
// may have switched the proxy settings to the server's own tunnel.
bool testConnection(std::stop_token stop, Transport& transport = serverTransport());

}  // namespace velmora
