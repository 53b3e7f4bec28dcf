/*
 * Answers both operations with none, whatever the input, and keeps no data.
 */
#include "platform/secret.h"

namespace velmora {

std::optional<std::vector<std::uint8_t>> protectSecret(std::string_view) { return std::nullopt; }

std::optional<std::string> unprotectSecret(std::span<const std::uint8_t>) { return std::nullopt; }

}  // namespace velmora
