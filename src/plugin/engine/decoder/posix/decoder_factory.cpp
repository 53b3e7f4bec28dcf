/*
 * Hands out no factory here, so callers find no host decoder.
 */
#include "plugin/engine/decoder/host_decoder.h"

namespace velmora {

HostDecoderFactory getHostDecoderFactory() { return nullptr; }

}  // namespace velmora
