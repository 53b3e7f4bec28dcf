/*
 * Decodes the 32 bits of an MPEG audio frame header and searches bytes for the next valid one.
 * Fixed bits are compared first, then table lookups turn indices into rates, where a zero rejects
 * the header.
 */
#include "library/tags/mpeg/frame_header.h"

#include <array>

#include "library/tags/file/byte_order.h"

namespace velmora {
namespace {

// A zero marks an index that is reserved or that we do not accept.
struct MpegVersion {
  int samplesPerFrame;
  std::array<int, 4> sampleRates;
  // Fifteen values are listed for each version, so index 15 is zero and turned down like index 0.
  std::array<int, 16> kilobits;
};

constexpr MpegVersion kMpeg1 = {kMpeg1SamplesPerFrame,
                                {44100, 48000, 32000},
                                {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
constexpr MpegVersion kMpeg2 = {
    576, {22050, 24000, 16000}, {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};

// Eleven sync bits, the high bit of the version, and Layer III.
constexpr std::uint32_t kFixedBitsMask = 0xFFF60000;
constexpr std::uint32_t kFixedBits = 0xFFF20000;
constexpr std::uint32_t kMpeg1Bit = 0x00080000;
constexpr std::uint32_t kPaddingBit = 0x00000200;
constexpr std::uint32_t kMonoMode = 3;
constexpr std::uint32_t kReservedEmphasis = 2;

}  // namespace

std::optional<MpegFrameHeader> mpegFrameHeaderAt(std::string_view bytes, std::size_t position) {
  // The first test keeps the unsigned subtraction from wrapping, and lets callers pass on an npos
  // from a failed search.
  if (position > bytes.size() || bytes.size() - position < kMpegHeaderSize) return std::nullopt;
  const std::uint32_t bits = bigEndian(bytes.substr(position, kMpegHeaderSize));
  if ((bits & kFixedBitsMask) != kFixedBits || (bits & 3) == kReservedEmphasis) return std::nullopt;

  const MpegVersion& version = bits & kMpeg1Bit ? kMpeg1 : kMpeg2;
  // For the bytes FF FB 90 64, the bit-rate index is 9 and the sample-rate index 0: MPEG-1, 128000
  // bits per second at 44100 Hz, unpadded and stereo.
  const MpegFrameHeader header = {.bitrate = version.kilobits[bits >> 12 & 15] * 1000,
                                  .sampleRate = version.sampleRates[bits >> 10 & 3],
                                  .samplesPerFrame = version.samplesPerFrame,
                                  .padded = (bits & kPaddingBit) != 0,
                                  .stereo = (bits >> 6 & 3) != kMonoMode};
  if (header.bitrate == 0 || header.sampleRate == 0) return std::nullopt;
  return header;
}

// A header starts with a byte of FF, so only those are tried. One among the last three bytes
// cannot match, as four are needed.
std::size_t findMpegFrameHeader(std::string_view bytes, std::size_t from) {
  std::size_t position = bytes.find('\xFF', from);
  while (position != std::string_view::npos && !isMpegFrameHeader(bytes, position)) {
    position = bytes.find('\xFF', position + 1);
  }
  return position;
}

}  // namespace velmora
