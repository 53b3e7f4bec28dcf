#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The first byte of a frame that holds text.
enum class ID3Encoding : std::uint8_t {
  narrow = 0,  // in the ANSI code page, as tryTagTextToWide reads it
  utf16 = 1,   // with a byte-order mark
  utf16BigEndian = 2,
  utf8 = 3
};

// An unknown number counts as `narrow`.
ID3Encoding id3EncodingOf(std::uint8_t byte);

struct TerminatedText {
  std::string_view text;
  std::string_view rest;
};

// Splits at the first terminator of the encoding; none when there is none.
std::optional<TerminatedText> splitAtTerminator(std::string_view bytes, ID3Encoding encoding);

// The text up to the first terminator. None for UTF-16 without its mark, and when the code page
// refuses the bytes.
std::optional<std::wstring> decodeID3Text(std::string_view bytes, ID3Encoding encoding);

bool isAsciiText(std::wstring_view text);

// Writes the texts of one frame in the plainest encoding that holds them all.
class ID3TextEncoder {
 public:
  ID3TextEncoder(int tagVersion, std::initializer_list<std::wstring_view> texts);

  char encodingByte() const { return static_cast<char>(encoding_); }
  std::string encode(std::wstring_view text) const;
  std::string encodeTerminated(std::wstring_view text) const;

 private:
  ID3Encoding encoding_;
};

}  // namespace velmora
