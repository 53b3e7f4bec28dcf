/*
 * Converts the text of ID3 frames between raw bytes and wide strings. For reading, id3EncodingOf
 * interprets the encoding byte, and decodeID3Text cuts the bytes at the terminator before decoding
 * them. For writing, ID3TextEncoder settles one encoding from all the texts of a frame when it is
 * constructed, so that the encoding byte and the encoded texts agree.
 */
#include "library/tags/id3/id3_text.h"

#include <algorithm>

#include "core/text/characters.h"
#include "core/text/encoding.h"
#include "library/tags/file/byte_order.h"

namespace velmora {
namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

std::size_t unitSizeOf(ID3Encoding encoding) {
  return encoding == ID3Encoding::utf16 || encoding == ID3Encoding::utf16BigEndian ? 2 : 1;
}

// An odd last byte is dropped: 5 bytes give 2 units.
std::wstring decodeUnits(std::string_view bytes, std::uint32_t (*valueOf)(std::string_view)) {
  std::wstring text(bytes.size() / 2, L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<wchar_t>(valueOf(bytes.substr(2 * i, 2)));
  }
  return text;
}

ID3Encoding plainestEncoding(int tagVersion, std::initializer_list<std::wstring_view> texts) {
  // In other versions "Abba" is stored narrow, while a single "é" turns all the texts of the frame
  // into UTF-16.
  if (tagVersion == 4) return ID3Encoding::utf8;
  return std::ranges::all_of(texts, isAsciiText) ? ID3Encoding::narrow : ID3Encoding::utf16;
}

}  // namespace

ID3Encoding id3EncodingOf(std::uint8_t byte) {
  const auto encoding = static_cast<ID3Encoding>(byte);
  return encoding <= ID3Encoding::utf8 ? encoding : ID3Encoding::narrow;
}

std::optional<TerminatedText> splitAtTerminator(std::string_view bytes, ID3Encoding encoding) {
  const std::size_t unit = unitSizeOf(encoding);
  // Stepping by whole units keeps the zeros of two neighbours from passing as a terminator: 41 00
  // 00 41 in UTF-16 holds none. With one-byte units both tests look at the same byte.
  for (std::size_t i = 0; i + unit <= bytes.size(); i += unit) {
    if (bytes[i] == '\0' && bytes[i + unit - 1] == '\0') {
      return TerminatedText{bytes.substr(0, i), bytes.substr(i + unit)};
    }
  }
  return std::nullopt;
}

std::optional<std::wstring> decodeID3Text(std::string_view bytes, ID3Encoding encoding) {
  if (const auto split = splitAtTerminator(bytes, encoding)) bytes = split->text;
  // This comes before the switch so that an empty UTF-16 text needs no byte-order mark.
  if (bytes.empty()) return std::wstring();
  switch (encoding) {
    case ID3Encoding::narrow: return tryTagTextToWide(bytes);
    case ID3Encoding::utf8: return utf8ToWide(bytes);
    case ID3Encoding::utf16BigEndian: return decodeUnits(bytes, bigEndian);
    case ID3Encoding::utf16:
      if (bytes.starts_with(kLittleEndianMark)) return decodeUnits(bytes.substr(2), littleEndian);
      if (bytes.starts_with(kBigEndianMark)) return decodeUnits(bytes.substr(2), bigEndian);
  }
  return std::nullopt;
}

bool isAsciiText(std::wstring_view text) {
  return std::ranges::all_of(text, [](wchar_t c) { return codeOf(c) <= 0x7F; });
}

ID3TextEncoder::ID3TextEncoder(int tagVersion, std::initializer_list<std::wstring_view> texts)
    : encoding_(plainestEncoding(tagVersion, texts)) {}

std::string ID3TextEncoder::encode(std::wstring_view text) const {
  // Narrow is chosen only for ASCII, which is its own UTF-8.
  if (encoding_ != ID3Encoding::utf16) return wideToUtf8(text);
  std::string bytes(kLittleEndianMark);
  for (const wchar_t unit : untilZero(text)) appendLittleEndian(bytes, codeOf(unit), 2);
  return bytes;
}

std::string ID3TextEncoder::encodeTerminated(std::wstring_view text) const {
  // UTF-16 needs two zero bytes here and the others one, to match splitAtTerminator.
  return encode(text).append(unitSizeOf(encoding_), '\0');
}

}  // namespace velmora
