#include "core/text/base64.h"

#include <algorithm>
#include <array>

#include "core/text/characters.h"

namespace velmora {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kBase64Fill = '=';

constexpr auto base64ReverseTable = [] {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t value = 0; value < kBase64Alphabet.size(); ++value) {
    table[codeOf(kBase64Alphabet[value])] = static_cast<std::uint8_t>(value);
  }
  return table;
}();

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  while (!bytes.empty()) {
    const std::size_t count = std::min<std::size_t>(bytes.size(), 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[i] : 0);
    for (std::size_t i = 0; i < 4; ++i) {
      text += i <= count ? kBase64Alphabet[group >> (18 - 6 * i) & 0x3F] : kBase64Fill;
    }
    bytes = bytes.subspan(count);
  }
  return text;
}

std::vector<std::uint8_t> base64Decode(std::string_view text) {
  while (text.ends_with(kBase64Fill)) text.remove_suffix(1);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() - text.size() / 4);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    bits = bits << 6 | base64ReverseTable[codeOf(c)];
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
  }
  return bytes;
}

}  // namespace velmora
