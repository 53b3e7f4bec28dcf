#include "processing/lookups/connection_test.h"

#include <utility>

#include "processing/lookups/lookup_client.h"

namespace velmora {

bool testConnection(std::stop_token stop, Transport& transport) {
  BatchLimits limits;
  // A lookup of nothing tells the server nothing of the library.
  const bool answered =
      LookupClient(transport, limits, std::move(stop)).doRecordingIdLookups({}).has_value();
  transport.closeConnection();
  return answered;
}

}  // namespace velmora
