/*
 * Builds the bytes of small song files from the inside out: number helpers write the sizes, frames
 * and chunks wrap a body, and tags and files wrap those. Sizes are computed from the content
 * given, so tests need not count.
 */
#include "support/song_files.h"

#include <algorithm>

namespace velmora {

std::string littleEndianBytes(std::size_t value, int size) {
  std::string bytes;
  // The lowest byte comes first, and bytes beyond `size` are lost: 417 in two bytes is A1 01.
  for (int i = 0; i < size; ++i, value /= 256) bytes += static_cast<char>(value % 256);
  return bytes;
}

std::string bigEndianBytes(std::size_t value, int size) {
  std::string bytes = littleEndianBytes(value, size);
  std::ranges::reverse(bytes);
  return bytes;
}

std::string syncsafeBytes(std::size_t value) {
  std::string bytes;
  // Seven bits go into each byte, so the top bit stays clear: 300 becomes 00 00 02 2C. Only 28
  // bits fit.
  for (const int shift : {21, 14, 7, 0}) bytes += static_cast<char>(value >> shift & 0x7F);
  return bytes;
}

std::string id3Frame(std::string_view id, std::string_view body, int version, int flags) {
  std::string frame(id);
  // A three-letter name means the older ID3v2.2 layout, with a three-byte size and no flags;
  // `version` and `flags` are then ignored.
  if (id.size() == 3) return frame.append(bigEndianBytes(body.size(), 3)).append(body);
  frame += version == 4 ? syncsafeBytes(body.size()) : bigEndianBytes(body.size(), 4);
  return frame.append(bigEndianBytes(static_cast<std::size_t>(flags), 2)).append(body);
}

std::string id3TextFrame(std::string_view id, std::string_view text, int version) {
  // The leading zero byte marks the text as Latin-1.
  return id3Frame(id, '\0' + std::string(text), version);
}

std::string id3Tag(std::string_view frames, int version, std::size_t padding, int flags) {
  std::string tag = {'I', 'D', '3', static_cast<char>(version), 0, static_cast<char>(flags)};
  // The size covers frames and padding but not the ten bytes of the header.
  return tag.append(syncsafeBytes(frames.size() + padding)).append(frames).append(padding, '\0');
}

std::string id3v1Trailer(std::string_view title, std::string_view artist) {
  const auto field = [](std::string_view text) {
    // Takes 30 bytes at most; a longer text would make the count wrap around.
    return std::string(text).append(30 - text.size(), '\0');
  };
  std::string trailer = "TAG" + field(title) + field(artist) + field("") + "1987" + field("");
  // The last comment byte holds the track number, 7, after a zero byte as ID3v1.1 wants. The genre
  // byte then brings the trailer to 128 bytes.
  trailer.back() = 7;
  return trailer + '\x11';
}

std::string mpegFrame(std::string_view header, std::size_t length, char filling) {
  return std::string(header).append(length - header.size(), filling);
}

std::string mpegFrames(int count) {
  std::string frames;
  for (int i = 0; i < count; ++i) {
    // The header says 128 kbit/s at 44100 Hz without padding: 144 * 128000 / 44100 gives 417 whole
    // bytes. The filling tells neighbouring frames apart.
    frames += mpegFrame("\xFF\xFB\x90\x04", 417, static_cast<char>('a' + i % 26));
  }
  return frames;
}

std::string riffChunk(std::string_view mark, std::string_view content) {
  return std::string(mark)
      .append(littleEndianBytes(content.size(), 4))
      .append(content)
      .append(content.size() % 2, '\0');
}

std::string waveFormatChunk(int channels, std::uint32_t sampleRate, int bits, int code) {
  const auto word = [](int value) { return littleEndianBytes(static_cast<std::size_t>(value), 2); };
  // Bytes for one sample of every channel: 2 channels of 16 bits take 4, so 44100 Hz needs 176400
  // bytes a second.
  const int frameSize = channels * bits / 8;
  return riffChunk("fmt ",
                   word(code) + word(channels) + littleEndianBytes(sampleRate, 4) +
                       littleEndianBytes(sampleRate * static_cast<std::size_t>(frameSize), 4) +
                       word(frameSize) + word(bits));
}

std::string riffWave(std::string_view chunks) {
  return riffChunk("RIFF", "WAVE" + std::string(chunks));
}

std::string waveFile(std::span<const std::int16_t> samples, int channels, int sampleRate) {
  // The samples are taken as they lie in memory, which relies on a little-endian machine.
  const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  return riffWave(waveFormatChunk(channels, static_cast<std::uint32_t>(sampleRate)) +
                  riffChunk("data", data));
}

}  // namespace velmora
