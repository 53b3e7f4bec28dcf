#include "core/streams/data_output.h"

#include <algorithm>

#include "core/error.h"
#include "core/text/characters.h"
#include "core/text/encoding.h"
#include "platform/unicode.h"

namespace velmora {
namespace {

// Each half of a surrogate pair is a character of its own on the stream.
constexpr char16_t streamUnit(auto c) { return static_cast<char16_t>(codeOf(c)); }

constexpr std::size_t encodedSize(char16_t unit) { return 1 + (unit >= 0x80) + (unit >= 0x800); }

}  // namespace

void DataOutput::write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    if (window_.empty()) window_ = nextWindow();
    const auto piece = take(std::min(bytes.size(), room()));
    std::ranges::copy(bytes.first(piece.size()), piece.begin());
    bytes = bytes.subspan(piece.size());
  }
}

void DataOutput::writeShorts(std::span<const std::int16_t> values) {
  if (room() < values.size_bytes()) {
    for (const std::int16_t value : values) writeShort(value);
    return;
  }
  std::uint8_t* bytes = take(values.size_bytes()).data();
  for (std::size_t i = 0; i < values.size(); ++i) {
    storeBigEndian(bytes + 2 * i, static_cast<std::uint16_t>(values[i]));
  }
}

template <typename Char>
void DataOutput::writeText(std::basic_string_view<Char> text) {
  std::size_t size = 0;
  for (const Char c : text) size += encodedSize(streamUnit(c));
  if (size > kMaxTextBytes) throw Error("UTFDataFormatException");
  writeShort(static_cast<int>(size));

  const bool isAscii = size == text.size();
  if (isAscii && size <= room()) {
    std::ranges::transform(text, take(size).begin(),
                           [](Char c) { return static_cast<std::uint8_t>(c); });
    return;
  }
  for (const Char c : text) {
    const auto sequence = toUtf8(streamUnit(c));
    for (const char byte : sequence.view()) writeByte(byte);
  }
}

void DataOutput::writeUTF(std::wstring_view text) { writeText(untilZero(text)); }

void DataOutput::writeUTF(std::string_view text) { writeText(untilZero(text)); }

std::wstring_view fitToStreamText(std::wstring_view text) {
  constexpr std::size_t kAlwaysFits = DataOutput::kMaxTextBytes / encodedSize(0xFFFF);
  if (text.size() <= kAlwaysFits) return text;
  std::size_t size = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    size += encodedSize(streamUnit(text[i]));
    if (size > DataOutput::kMaxTextBytes) {
      return text.substr(0, isHighSurrogate(codeOf(text[i - 1])) ? i - 1 : i);
    }
  }
  return text;
}

}  // namespace velmora
