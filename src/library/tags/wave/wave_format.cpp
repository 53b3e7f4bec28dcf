/*
 * Reads and builds the headers of RIFF/WAVE files. Reading a chunk header checks only that its
 * eight bytes are there and its mark is printable; the RIFF and format readers build on that and
 * check marks and minimum size. The claimed chunk size is passed on unchecked, so a caller must
 * compare end() with the size of the file.
 */
#include "library/tags/wave/wave_format.h"

#include <algorithm>

#include "core/bytes.h"
#include "library/tags/file/byte_order.h"

namespace velmora {
namespace {

constexpr std::uint32_t kPcmFormatSize = 16;

}  // namespace

std::optional<RiffChunk> readChunkHeader(ByteSource& file, std::uint64_t offset) {
  const auto header = file.read(offset, kChunkHeaderSize);
  if (!header) return std::nullopt;
  RiffChunk chunk = {header->substr(0, 4), offset, littleEndian(header->substr(4))};
  const auto isPrintable = [](char c) { return c >= ' ' && c <= '~'; };
  if (!std::ranges::all_of(chunk.mark, isPrintable)) return std::nullopt;
  return chunk;
}

std::optional<RiffChunk> readRiffHeader(ByteSource& file) {
  auto riff = readChunkHeader(file, 0);
  // A form type that cannot be read compares unequal to "WAVE", so a file cut off after eight
  // bytes is rejected too.
  if (!riff || riff->mark != "RIFF" || file.read(riff->dataOffset(), 4) != "WAVE") riff.reset();
  return riff;
}

std::optional<WaveFormat> readWaveFormat(ByteSource& file, const RiffChunk& chunk) {
  if (chunk.mark != "fmt " || chunk.size < kPcmFormatSize) return std::nullopt;
  const auto bytes = file.read(chunk.dataOffset(), kPcmFormatSize);
  if (!bytes) return std::nullopt;
  const std::string_view fields = *bytes;
  // Bytes 12 and 13, the frame size, are skipped.
  return WaveFormat{.formatCode = littleEndian(fields.substr(0, 2)),
                    .channels = littleEndian(fields.substr(2, 2)),
                    .sampleRate = littleEndian(fields.substr(4, 4)),
                    .byteRate = littleEndian(fields.substr(8, 4)),
                    .bitsPerSample = littleEndian(fields.substr(14, 2))};
}

std::string writeWaveHeader(bool stereo, int sampleRate, int dataBytes) {
  // Four bytes for "WAVE", 24 for the format chunk and 8 for the data chunk's header: 1000 data
  // bytes give a RIFF size of 1036.
  constexpr std::uint32_t kHeaderAfterRiffSize = 36;
  const std::uint32_t channels = stereo ? 2 : 1;
  const std::uint32_t frameSize = channels * 2;
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto size = static_cast<std::uint32_t>(dataBytes);

  std::string header = "RIFF";
  appendLittleEndian(header, size + kHeaderAfterRiffSize, 4);
  header += "WAVEfmt ";
  appendLittleEndian(header, kPcmFormatSize, 4);
  appendLittleEndian(header, WaveFormat::kPcm, 2);
  appendLittleEndian(header, channels, 2);
  appendLittleEndian(header, rate, 4);
  // Stereo at 44100 Hz has 4 bytes per frame, hence 176400 bytes per second.
  appendLittleEndian(header, rate * frameSize, 4);
  appendLittleEndian(header, frameSize, 2);
  appendLittleEndian(header, 16, 2);
  header += "data";
  appendLittleEndian(header, size, 4);
  return header;
}

std::size_t writeWaveFileHeader(File& file, bool stereo, int sampleRate, int dataBytes) {
  return file.write(asBytes(writeWaveHeader(stereo, sampleRate, dataBytes)));
}

}  // namespace velmora
