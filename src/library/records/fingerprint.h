#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

class DataInput;
class DataOutput;

// What identifies a recording whatever its encoding: the shape of its spectrum, and the four
// semitones that carry most of its tonal energy.
struct Fingerprint {
  static constexpr std::size_t kRows = 7;
  static constexpr std::size_t kRowLength = 40;
  static constexpr std::size_t kValueCount = kRows * kRowLength;
  static constexpr std::size_t kKeyCount = 4;
  static constexpr std::size_t kPackedSize = 1 + 2 * kValueCount + kKeyCount;

  using Keys = std::array<std::uint8_t, kKeyCount>;
  using Packed = std::array<std::uint8_t, kPackedSize>;

  // Largest first.
  Keys keys{};
  // Row after row.
  std::array<std::int16_t, kValueCount> values{};

  // Takes the print as it is computed, between -1 and 1.
  void setFromDoubles(std::span<const double, kValueCount> print,
                      std::span<const int, kKeyCount> pitchKeys);
  void sortKeys();

  // At least three of our keys are among the other's. A repeated key counts each time.
  bool keysMatch(const Fingerprint& other) const { return keysMatch(keys, other.keys); }
  static bool keysMatch(const Keys& ours, const Keys& others) {
    int shared = 0;
    for (const std::uint8_t key : ours) {
      shared +=
          int{key == others[0]} | (key == others[1]) | (key == others[2]) | (key == others[3]);
    }
    return shared >= 3;
  }
  // The distances of the rows add up to no more than the similarity budget.
  bool isSimilar(const Fingerprint& other) const;
  bool isSameRecording(const Fingerprint& other) const {
    return keysMatch(other) && isSimilar(other);
  }
  // The mean distance of the rows, in percent of full scale.
  double distancePercent(const Fingerprint& other) const;

  // A version byte, then the body.
  void write(DataOutput& out) const;
  void writeBody(DataOutput& out) const;
  // Reads a body.
  void read(DataInput& in);
  // A body, or none when the stream has failed before or within it.
  static std::optional<Fingerprint> tryRead(DataInput& in);
  // The counterpart of write(). An unknown version fails the stream.
  static std::optional<Fingerprint> tryReadVersioned(DataInput& in);

  // The form kept in a song file's tag.
  Packed pack() const;
  // False, and no change, unless `bytes` are a packed fingerprint.
  bool unpack(std::span<const std::uint8_t> bytes);

  bool operator==(const Fingerprint&) const = default;
};

}  // namespace velmora
