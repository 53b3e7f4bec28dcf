#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// RFC 4648: the standard alphabet, "=" fill, no line breaks.
std::string base64Encode(std::span<const std::uint8_t> bytes);

// Never fails: a character outside the alphabet counts as 0, the fill may be missing, and bits that
// make no whole byte are dropped.
std::vector<std::uint8_t> base64Decode(std::string_view text);

}  // namespace velmora
