/*
 * Converts between bytes and hexadecimal text and makes repeatable filler data for tests.
 */
#include "support/test_bytes.h"

#include <charconv>
#include <random>
#include <stdexcept>

#include "core/text/characters.h"
#include "core/text/format.h"

namespace velmora {

Bytes fromHex(std::string_view hex) {
  Bytes bytes;
  while (!hex.empty()) {
    if (isSpace(hex.front())) {
      hex.remove_prefix(1);
      continue;
    }
    const char* start = hex.data();
    // The end pointer is what proves that both digits were read: for "4g" from_chars succeeds with
    // 4 but stops at start + 1, so this throws. Two digits give at most ff, which fits the byte.
    if (hex.size() < 2 ||
        std::from_chars(start, start + 2, bytes.emplace_back(), 16).ptr != start + 2) {
      throw std::invalid_argument("No pair of hexadecimal digits at " + std::string(hex));
    }
    hex.remove_prefix(2);
  }
  return bytes;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
  std::string hex;
  for (const std::uint8_t byte : bytes) hex += formatText("%02x", byte);
  return hex;
}

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

Bytes randomBytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 generator(seed);
  Bytes bytes(count);
  // Keeps the low 8 bits of each output. The standard fixes the sequence of mt19937, but not the
  // results of its distributions.
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
  return bytes;
}

}  // namespace velmora
