#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

using Sha1Digest = std::array<std::uint8_t, 20>;

// SHA-1 as in RFC 3174.
class Sha1 {
 public:
  void update(std::string_view bytes);
  // Ends the message; the object is then used up.
  Sha1Digest finish();

 private:
  static constexpr std::size_t kBlockSize = 64;

  void transform(const char* block);

  std::array<std::uint32_t, 5> state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                         0xC3D2E1F0};
  std::uint64_t length_ = 0;
  std::array<char, kBlockSize> pending_{};  // the last length_ % kBlockSize bytes
};

Sha1Digest sha1OfText(std::string_view text);

}  // namespace velmora
