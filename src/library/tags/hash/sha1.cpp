/*
 * Computes SHA-1 over bytes that arrive in pieces. Whole 64-byte blocks go from the caller's bytes
 * straight into transform(), and only a remainder waits in the pending buffer for the next
 * update(). finish() sends the padding through update() as well, so it changes the state and gives
 * the digest of the message only once.
 */
#include "library/tags/hash/sha1.h"

#include <bit>
#include <cstring>
#include <string>

#include "library/tags/file/byte_order.h"

namespace velmora {
namespace {

constexpr std::size_t kRounds = 80;
constexpr std::size_t kLengthFieldSize = 8;

// One instruction, where the compiler leaves a loop over the bytes as it is.
std::uint32_t loadBigEndianWord(const char* bytes) {
  static_assert(std::endian::native == std::endian::little);
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return __builtin_bswap32(word);
}

// The round function of the stage that `round` belongs to, plus that stage's constant.
constexpr std::uint32_t stageTerm(std::size_t round, std::uint32_t b, std::uint32_t c,
                                  std::uint32_t d) {
  // Takes the bit of c where b has a 1 and the bit of d where b has a 0.
  if (round < 20) return (d ^ (b & (c ^ d))) + 0x5A827999;
  if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
  // Majority: each bit is the one that at least two of b, c and d have.
  if (round < 60) return ((b & c) | (d & (b | c))) + 0x8F1BBCDC;
  return (b ^ c ^ d) + 0xCA62C1D6;
}

}  // namespace

void Sha1::update(std::string_view bytes) {
  const auto filled = static_cast<std::size_t>(length_ % kBlockSize);
  length_ += bytes.size();
  if (filled > 0) {
    const std::size_t taken = bytes.copy(pending_.data() + filled, kBlockSize - filled);
    if (filled + taken < kBlockSize) return;
    transform(pending_.data());
    bytes.remove_prefix(taken);
  }
  for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) transform(bytes.data());
  bytes.copy(pending_.data(), bytes.size());
}

Sha1Digest Sha1::finish() {
  // Must be read before update() adds the padding to length_.
  const std::uint64_t bits = length_ * 8;
  // After 3 bytes, 3 + 1 + 8 needs 52 zeros to reach 64. After 56 bytes the length field no longer
  // fits into the block, and 63 zeros fill up to 128.
  std::string padding = "\x80";
  while ((length_ + padding.size() + kLengthFieldSize) % kBlockSize != 0) padding += '\0';
  appendBigEndian(padding, static_cast<std::uint32_t>(bits >> 32), 4);
  appendBigEndian(padding, static_cast<std::uint32_t>(bits), 4);
  update(padding);

  Sha1Digest digest;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (24 - 8 * (i % 4)));
  }
  return digest;
}

void Sha1::transform(const char* block) {
  std::array<std::uint32_t, 16> schedule{};  // a ring of the last sixteen words
  auto [a, b, c, d, e] = state_;

  // Unrolled, the stage and the ring's indices are constants and the five words merely change
  // names.
#pragma GCC unroll 80
  for (std::size_t round = 0; round < kRounds; ++round) {
    std::uint32_t& word = schedule[round % 16];
    // From round 16 on, `word` still holds the value of sixteen rounds before, which is the fourth
    // input of the mix.
    word = round < 16 ? loadBigEndianWord(block + 4 * round)
                      : std::rotl(schedule[(round - 3) % 16] ^ schedule[(round - 8) % 16] ^
                                      schedule[(round - 14) % 16] ^ word,
                                  1);
    const std::uint32_t next = std::rotl(a, 5) + stageTerm(round, b, c, d) + e + word;
    e = d;
    d = c;
    c = std::rotl(b, 30);
    b = a;
    a = next;
  }
  state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d, state_[4] + e};
}

Sha1Digest sha1OfText(std::string_view text) {
  Sha1 sha1;
  sha1.update(text);
  return sha1.finish();
}

}  // namespace velmora
