#pragma once

#include <string_view>

namespace velmora {

// The descriptions under which a song file's tags carry our own data.
inline constexpr std::string_view analysisTagDescription = "Lumatrelle Data";
inline constexpr std::string_view fingerprintTagDescription = "Lumatrelle Fingerprint";

}  // namespace velmora
