#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/bytes.h"

namespace velmora {

// Writes what DataInput reads. A subclass lends the stream room to write in, one window at a time.
class DataOutput {
 public:
  static constexpr std::size_t kMaxTextBytes = 65535;

  DataOutput(const DataOutput&) = delete;
  DataOutput& operator=(const DataOutput&) = delete;
  virtual ~DataOutput() = default;

  // writeByte and writeShort take the low bits of their argument.
  void writeByte(int value) { writeNumber(static_cast<std::uint8_t>(value)); }
  void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
  void writeShort(int value) { writeNumber(static_cast<std::uint16_t>(value)); }
  void writeInt(std::int32_t value) { writeNumber(static_cast<std::uint32_t>(value)); }
  void writeLong(std::int64_t value) { writeNumber(static_cast<std::uint64_t>(value)); }
  void writeDouble(double value) { writeNumber(std::bit_cast<std::uint64_t>(value)); }
  void writeShorts(std::span<const std::int16_t> values);
  void write(std::span<const std::uint8_t> bytes);

  // A 16-bit byte count, then the text up to its first zero as modified UTF-8; narrow text counts
  // as Latin-1. Beyond kMaxTextBytes, writes nothing and throws Error("UTFDataFormatException").
  void writeUTF(std::wstring_view text);
  void writeUTF(std::string_view text);

 protected:
  DataOutput() = default;

  // The bytes of the current window that are still unwritten.
  std::size_t room() const { return window_.size(); }
  void setWindow(std::span<std::uint8_t> window) { window_ = window; }
  // Takes over the current window, which is full, and gives a new one that is not empty.
  virtual std::span<std::uint8_t> nextWindow() = 0;

 private:
  template <std::unsigned_integral T>
  void writeNumber(T value) {
    if (room() >= sizeof(T)) [[likely]] {
      storeBigEndian(take(sizeof(T)).data(), value);
      return;
    }
    std::array<std::uint8_t, sizeof(T)> bytes;
    storeBigEndian(bytes.data(), value);
    write(bytes);
  }

  std::span<std::uint8_t> take(std::size_t count) {
    const auto taken = window_.first(count);
    window_ = window_.subspan(count);
    return taken;
  }

  template <typename Char>
  void writeText(std::basic_string_view<Char> text);

  std::span<std::uint8_t> window_;
};

// The longest start of the text that writeUTF accepts, without half a surrogate pair at its end.
std::wstring_view fitToStreamText(std::wstring_view text);

}  // namespace velmora
