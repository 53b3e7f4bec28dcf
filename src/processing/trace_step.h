#pragma once

#include <cstdint>

#include "core/lock.h"

namespace velmora {

// The numbers that a lock trace prints to say where the lock's holder stands.
enum class TraceStep {
  buildRequest = 1,
  sendRequest = 2,
  readReply = 4,
  readReplyClass = 5,
  readReplyBody = 6,
  requestDone = 10,

  awaitGate = 20,
  fallBack = 23,
  transportDone = 25,
  directConnect = 31,
  directSend = 33,
  directReceiveLength = 34,
  directReceivePayload = 35,
  tunnelExchange = 40,
  tunnelDecode = 59,

  hashFile = 501,
  readTags = 505,
  generatePrint = 510,
  storePrint = 515,
  generateAnalysis = 601,
  storeAnalysis = 605,
};

inline void reach(TraceStep step) { traceCheckpoint = static_cast<std::int32_t>(step); }

}  // namespace velmora
