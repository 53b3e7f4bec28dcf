#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "library/tags/file/byte_source.h"

namespace velmora {

inline constexpr std::uint64_t kRiffHeaderSize = 12;
// Of the RIFF header as of every chunk: a mark, then the size of what follows.
inline constexpr std::uint64_t kChunkHeaderSize = 8;

struct RiffChunk {
  std::string mark;
  std::uint64_t offset = 0;  // of its header
  std::uint32_t size = 0;    // as its header claims

  std::uint64_t dataOffset() const { return offset + kChunkHeaderSize; }
  std::uint64_t end() const { return dataOffset() + size; }
  // Chunks begin at even offsets.
  std::uint64_t paddedEnd() const { return end() + size % 2; }
};

// None when the file has no chunk header at `offset`, or no mark of printable characters.
std::optional<RiffChunk> readChunkHeader(ByteSource& file, std::uint64_t offset);

// The outermost chunk; none when the file is not a RIFF/WAVE file.
std::optional<RiffChunk> readRiffHeader(ByteSource& file);

// The content of a "fmt " chunk.
struct WaveFormat {
  static constexpr std::uint32_t kPcm = 1;

  std::uint32_t formatCode = 0;
  std::uint32_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t byteRate = 0;
  std::uint32_t bitsPerSample = 0;
};

// None when `chunk` is not a format chunk.
std::optional<WaveFormat> readWaveFormat(ByteSource& file, const RiffChunk& chunk);

// The 44 bytes that go before `dataBytes` of 16-bit PCM.
std::string writeWaveHeader(bool stereo, int sampleRate, int dataBytes);
// Returns the number of bytes written.
std::size_t writeWaveFileHeader(File& file, bool stereo, int sampleRate, int dataBytes);

}  // namespace velmora
