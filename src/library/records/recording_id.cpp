/*
 * Converts recording ids to hexadecimal text and back, with startsDigitGroup() placing the dashes
 * for both directions.
 */
#include "library/records/recording_id.h"

#include <charconv>

namespace velmora {
namespace {

constexpr bool startsDigitGroup(std::size_t byte) {
  // Two digits make a byte, so groups of 8, 4, 4 and 4 digits end after 4, 6, 8 and 10 bytes.
  return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

}  // namespace

std::string formatRecordingId(const RecordingId& id) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (startsDigitGroup(i)) text += '-';
    text += kDigits[id[i] >> 4];
    text += kDigits[id[i] & 0xF];
  }
  return text;
}

std::optional<RecordingId> parseRecordingId(std::string_view text) {
  constexpr std::size_t kPlainLength = 32;
  constexpr std::size_t kDashedLength = 36;
  const bool dashed = text.size() == kDashedLength;
  if (!dashed && text.size() != kPlainLength) return std::nullopt;

  RecordingId id;
  const char* next = text.data();
  for (std::size_t i = 0; i < id.size(); ++i, next += 2) {
    // The increment also steps over the dash.
    if (dashed && startsDigitGroup(i) && *next++ != '-') return std::nullopt;
    // from_chars() accepts a single digit, as in "1g", so the end position must show that both
    // were used.
    if (std::from_chars(next, next + 2, id[i], 16).ptr != next + 2) return std::nullopt;
  }
  return id;
}

}  // namespace velmora
