#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Bytes = std::vector<std::uint8_t>;

// From pairs of hexadecimal digits; white space between the pairs is skipped.
Bytes fromHex(std::string_view hex);
// Lower-case digits with nothing between them.
std::string toHex(std::span<const std::uint8_t> bytes);

Bytes bytesOf(std::string_view text);
// The same bytes for a seed in every build.
Bytes randomBytes(std::size_t count, std::uint32_t seed = 1);

template <typename... Runs>
Bytes concat(const Runs&... runs) {
  Bytes all;
  (all.insert(all.end(), runs.begin(), runs.end()), ...);
  return all;
}

}  // namespace velmora
