#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Encryption under the current user's Windows login. On POSIX both operations give none.

namespace velmora {

std::optional<std::vector<std::uint8_t>> protectSecret(std::string_view secret);

// None when the bytes are damaged or were protected by someone else.
std::optional<std::string> unprotectSecret(std::span<const std::uint8_t> bytes);

}  // namespace velmora
