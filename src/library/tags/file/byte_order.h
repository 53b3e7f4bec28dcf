#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Song files mix text and numbers freely, so the tag code holds their bytes in narrow strings.
// The readers take all of `bytes`, at most four; the writers append `size` bytes.

constexpr std::uint8_t byteAt(std::string_view bytes, std::size_t index) {
  return static_cast<std::uint8_t>(bytes[index]);
}

constexpr std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) value = value << 8 | byteAt(bytes, i);
  return value;
}

constexpr std::uint32_t littleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | byteAt(bytes, i);
  return value;
}

inline void appendBigEndian(std::string& out, std::uint32_t value, std::size_t size) {
  while (size-- > 0) out += static_cast<char>(value >> 8 * size);
}

inline void appendLittleEndian(std::string& out, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) out += static_cast<char>(value >> 8 * i);
}

}  // namespace velmora
