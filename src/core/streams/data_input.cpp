#include "core/streams/data_input.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/heap_cost.h"
#include "core/log.h"
#include "core/text/encoding.h"
#include "core/text/loose.h"
#include "core/text/unicode/utf8.h"
#include "platform/unicode.h"

namespace velmora {
namespace {

// Whether every byte is 1 to 127. Free of branches, so that the compiler can take many at a time.
bool isPlainAscii(std::span<const std::uint8_t> bytes) {
  std::uint8_t seen = 0;
  for (const std::uint8_t byte : bytes) seen |= byte | static_cast<std::uint8_t>(byte - 1);
  return seen < 0x80;
}

}  // namespace

std::size_t DataInput::read(std::span<std::uint8_t> buffer) {
  auto unfilled = buffer;
  while (!unfilled.empty()) {
    if (window_.empty()) window_ = nextWindow();
    if (window_.empty()) {
      std::ranges::fill(unfilled, 0);
      ranShort_ = true;
      onShortRead();
      break;
    }
    const auto piece = take(std::min(unfilled.size(), window_.size()));
    std::ranges::copy(piece, unfilled.begin());
    unfilled = unfilled.subspan(piece.size());
  }
  return buffer.size() - unfilled.size();
}

void DataInput::readShorts(std::span<std::int16_t> values) {
  if (window_.size() < values.size_bytes()) {
    for (auto& value : values) value = static_cast<std::int16_t>(readShort());
    return;
  }
  // Copied whole, then turned in place: reading byte by byte into values that the compiler must
  // think may be those bytes would take one at a time, and most of a cache's bytes are these.
  std::memcpy(values.data(), take(values.size_bytes()).data(), values.size_bytes());
  if constexpr (std::endian::native == std::endian::little) {
    for (std::int16_t& value : values) {
      const auto bits = static_cast<std::uint16_t>(value);
      value = static_cast<std::int16_t>(bits >> 8 | bits << 8);
    }
  }
}

std::wstring DataInput::readUnits() {
  const std::size_t count = readShort();
  if (count <= window_.size() && isPlainAscii(window_.first(count))) {
    const auto bytes = take(count);
    return {bytes.begin(), bytes.end()};
  }

  // A sequence that starts within the count is read whole, even where it reaches beyond it.
  std::wstring text;
  for (std::size_t consumed = 0; consumed < count && !ranShort_;) {
    std::array<char, 3> sequence = {static_cast<char>(readByte())};
    const std::size_t length = shortSequenceLength(sequence[0]);
    if (length == 0) break;
    for (std::size_t i = 1; i < length; ++i) sequence[i] = static_cast<char>(readByte());
    if (!ranShort_) text += static_cast<wchar_t>(fromUtf8({sequence.data(), length}));
    consumed += length;
  }
  text.resize(untilZero<wchar_t>(text).size());
  return text;
}

std::wstring DataInput::readUTF() {
  std::wstring text = legacyNarrowUTF_ ? multiByteToWide(readNarrowUTF()) : readUnits();
  if (!claimMemory(heapBytesOf(text))) return {};
  return text;
}

std::string DataInput::readNarrowUTF() {
  std::string text;
  for (const wchar_t unit : readUnits()) {
    text += static_cast<char>(unit > 0xFF ? stripAccent(unit) : unit);
  }
  text.resize(untilZero<char>(text).size());
  return text;
}

void DataInput::fail(std::string_view message) {
  if (failed_) return;
  failed_ = true;
  logDebug("Read failed:");
  logDebug(message);
  errorText_ = message;
}

void DataInput::versionError(std::string_view place, std::int32_t version) {
  fail("Invalid version in " + std::string(place) + ": " + std::to_string(version));
}

}  // namespace velmora
