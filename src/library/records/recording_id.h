#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// How the lookup server names a recording or an artist.
using RecordingId = std::array<std::uint8_t, 16>;

// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string formatRecordingId(const RecordingId& id);

// Accepts the text with or without its dashes.
std::optional<RecordingId> parseRecordingId(std::string_view text);

}  // namespace velmora
