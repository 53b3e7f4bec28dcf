#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "net/transport_settings.h"

namespace velmora {

class Transport;

// The transport that the pipeline and the connection test share, under transportSettings().
Transport& serverTransport();

}  // namespace velmora
