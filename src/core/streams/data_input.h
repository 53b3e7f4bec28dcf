#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "core/bytes.h"

namespace velmora {

// Reads big-endian numbers and counted texts. Running out of data throws nothing: a number that is
// not all there reads as 0, and the reader asks failed() or ranShort() after a whole structure.
//
// A subclass lends the stream its data one window at a time, so most reads make no call at all.
class DataInput {
 public:
  DataInput(const DataInput&) = delete;
  DataInput& operator=(const DataInput&) = delete;
  virtual ~DataInput() = default;

  std::uint8_t readByte() { return readNumber<std::uint8_t>(); }
  bool readBoolean() { return readByte() != 0; }
  std::uint16_t readShort() { return readNumber<std::uint16_t>(); }
  std::int32_t readInt() { return static_cast<std::int32_t>(readNumber<std::uint32_t>()); }
  std::int64_t readLong() { return static_cast<std::int64_t>(readNumber<std::uint64_t>()); }
  double readDouble() { return std::bit_cast<double>(readNumber<std::uint64_t>()); }
  void readShorts(std::span<std::int16_t> values);

  // The number of bytes delivered; the rest of the buffer is zeroed.
  std::size_t read(std::span<std::uint8_t> buffer);

  // A 16-bit byte count, then modified UTF-8. The text ends at a zero character. It also ends at a
  // byte that cannot start a character, and then the rest of the counted bytes stay unread.
  std::wstring readUTF();
  // The same as Latin-1; a character beyond it is stripped of its accent and cut to 8 bits.
  std::string readNarrowUTF();
  // While set, readUTF reads a narrow text and takes it as ANSI, which old cache files need.
  void setLegacyNarrowUTF(bool legacy) { legacyNarrowUTF_ = legacy; }

  // The bytes not yet read.
  std::uint64_t remaining() const { return window_.size() + bytesBeyondWindow(); }
  // Whether `count` items of at least `itemSize` bytes can follow: ask before believing a count.
  bool canHold(std::int64_t count, std::size_t itemSize = 1) const {
    return count >= 0 && static_cast<std::uint64_t>(count) <= remaining() / itemSize;
  }

  // Records cost more memory than their bytes, so a small file could promise a huge structure. A
  // reader that believes a count claims what its items will cost first; past the limit the claim
  // fails, and the stream with it. Texts claim what they hold. There is no limit until one is set.
  void limitMemory(std::uint64_t bytes) { unclaimedMemory_ = bytes; }
  bool claimMemory(std::uint64_t bytes) {
    if (bytes <= unclaimedMemory_) [[likely]] {
      unclaimedMemory_ -= bytes;
      return true;
    }
    unclaimedMemory_ = 0;
    fail("The data would take more memory than its size allows");
    return false;
  }

  // Whether a read has ever asked for more than there was.
  bool ranShort() const { return ranShort_; }
  bool failed() const { return failed_; }
  const std::string& errorText() const { return errorText_; }
  // Records a failure; only the first one counts. Reading goes on.
  void fail(std::string_view message);
  void versionError(std::string_view place, std::int32_t version);

 protected:
  explicit DataInput(std::span<const std::uint8_t> firstWindow = {}) : window_(firstWindow) {}

  void setWindow(std::span<const std::uint8_t> window) { window_ = window; }
  // The next bytes, valid until the next call; empty at the end.
  virtual std::span<const std::uint8_t> nextWindow() { return {}; }
  virtual std::uint64_t bytesBeyondWindow() const { return 0; }
  // Called for every read that the data cannot satisfy.
  virtual void onShortRead() {}

 private:
  template <std::unsigned_integral T>
  T readNumber() {
    if (window_.size() >= sizeof(T)) [[likely]] {
      return loadBigEndian<T>(take(sizeof(T)).data());
    }
    std::array<std::uint8_t, sizeof(T)> bytes;
    return read(bytes) == bytes.size() ? loadBigEndian<T>(bytes.data()) : T{0};
  }

  std::span<const std::uint8_t> take(std::size_t count) {
    const auto taken = window_.first(count);
    window_ = window_.subspan(count);
    return taken;
  }

  std::wstring readUnits();

  std::span<const std::uint8_t> window_;
  std::uint64_t unclaimedMemory_ = std::numeric_limits<std::uint64_t>::max();
  std::string errorText_;
  bool failed_ = false;
  bool ranShort_ = false;
  bool legacyNarrowUTF_ = false;
};

}  // namespace velmora
