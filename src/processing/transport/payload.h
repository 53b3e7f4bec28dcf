#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// The bytes of one message.
using Payload = std::vector<std::uint8_t>;

// On either route a reply's payload follows its big-endian length. A request has none.
inline constexpr std::size_t kReplyLengthBytes = sizeof(std::uint32_t);

}  // namespace velmora
