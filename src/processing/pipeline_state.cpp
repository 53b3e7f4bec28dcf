/*
 * Sends the workers' debug text to the log or to standard output.
 */
#include "processing/pipeline_state.h"

#include <cstdio>

#include "core/log.h"

namespace velmora {

void PipelineState::debugLog(std::wstring_view text) const {
  if (workerDebugEnabled) logMessage(text);
}

void PipelineState::debugPrint(std::string_view text) const {
  // The precision bounds the read, as a view need not end in a null character.
  if (workerDebugEnabled) std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace velmora
