#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// FNV-1a over character codes, for hashing a text as it is folded, without making a copy.
class TextHash {
 public:
  void add(char32_t code) { value_ = (value_ ^ code) * kPrime; }
  std::size_t value() const { return value_; }

 private:
  static constexpr std::uint32_t kOffsetBasis = 2166136261;
  static constexpr std::uint32_t kPrime = 16777619;

  std::uint32_t value_ = kOffsetBasis;
};

}  // namespace velmora
