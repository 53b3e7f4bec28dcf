#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/unicode.h"

// UTF-8 without the system's converter. A text ends at its first zero.

namespace velmora {

// The length, 1 to 3, of a sequence for one 16-bit unit; 0 for a byte that cannot start one.
constexpr std::size_t shortSequenceLength(char lead) {
  const std::size_t length = utf8SequenceLength(lead);
  const bool continues = (lead & 0xC0) == 0x80;
  return continues || length > 3 ? 0 : length;
}

// Whether the text starts with a whole, well-formed sequence.
bool isLegalUtf8Sequence(std::string_view text);

// Whether the text is well-formed sequences from end to end.
bool isWellFormedUtf8(std::string_view text);

// Whether the first bytes of sequences of up to three bytes lead through the text. The bytes
// between them are not looked at.
bool looksLikeUtf8(std::string_view text);

// Decodes sequences of up to three bytes. Stops, with `ok` false, at any other first byte and at a
// sequence that is cut off.
std::wstring decodeUtf8(std::string_view text, bool* ok = nullptr);

std::string latin1ToUtf8(std::string_view text);
std::string windows1252ToUtf8(std::string_view text);

}  // namespace velmora
