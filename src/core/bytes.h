#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Views of the same memory as bytes and as narrow text.
inline std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline bool bytesEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::ranges::equal(a, b);
}

// The number in the sizeof(T) bytes at `bytes`, which the caller knows to be there.
template <std::unsigned_integral T>
constexpr T loadBigEndian(const std::uint8_t* bytes) {
  T value = 0;
#pragma GCC unroll 8
  for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value << 8 | bytes[i]);
  return value;
}

template <std::unsigned_integral T>
constexpr T loadLittleEndian(const std::uint8_t* bytes) {
  T value = 0;
#pragma GCC unroll 8
  for (std::size_t i = sizeof(T); i > 0; --i) value = static_cast<T>(value << 8 | bytes[i - 1]);
  return value;
}

template <std::unsigned_integral T>
constexpr void storeBigEndian(std::uint8_t* bytes, T value) {
#pragma GCC unroll 8
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bytes[i] = static_cast<std::uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
  }
}

}  // namespace velmora
