#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The bytes of song files and their parts, put together without the product's help.

namespace velmora {

std::string bigEndianBytes(std::size_t value, int size);
std::string littleEndianBytes(std::size_t value, int size);
std::string syncsafeBytes(std::size_t value);

// A three-letter id makes a frame of version 2.
std::string id3Frame(std::string_view id, std::string_view body, int version = 3, int flags = 0);
std::string id3TextFrame(std::string_view id, std::string_view text, int version = 3);
std::string id3Tag(std::string_view frames, int version = 3, std::size_t padding = 0,
                   int flags = 0);
// Of version 1.1, with the year 1987, track 7 and the genre Rock.
std::string id3v1Trailer(std::string_view title, std::string_view artist = "Old Artist");

// Frames of 128 kbit/s at 44100 Hz, 417 bytes each. Their filling varies and never looks like a
// header.
std::string mpegFrames(int count);
std::string mpegFrame(std::string_view header, std::size_t length, char filling = 'U');

// With its pad byte.
std::string riffChunk(std::string_view mark, std::string_view content);
std::string waveFormatChunk(int channels, std::uint32_t sampleRate, int bits = 16, int code = 1);
std::string riffWave(std::string_view chunks);
std::string waveFile(std::span<const std::int16_t> samples, int channels, int sampleRate);

}  // namespace velmora
