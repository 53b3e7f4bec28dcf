// The Windows Media runtime exists only on Windows.

#include "library/tags/wma/asf_header.h"
#include "library/tags/wma/wma_audio_reader.h"

namespace velmora {

std::unique_ptr<AsfHeader> openAsfHeader(std::wstring_view /*path*/) { return nullptr; }

bool loadWma(SignalObj& /*signal*/, std::wstring_view /*path*/, int /*maxMs*/) { return false; }

}  // namespace velmora
