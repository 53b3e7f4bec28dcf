/*
 * Works out bit rate, sample rate and duration of an MPEG stream in two ways. The quick way looks
 * for a run of frames in growing blocks, stops at a Xing or Info header in the first frame, and
 * fills the gaps from the file size or the tagged length. The thorough way steps through the
 * frames and adds up their samples. Both give up when no frame header is found.
 */
#include "library/tags/mpeg/mpeg_stream.h"

#include <algorithm>
#include <array>

#include "library/tags/file/byte_order.h"
#include "library/tags/mpeg/frame_header.h"

namespace velmora {
namespace {

// Left out of every computation, whether or not the file ends in an ID3v1 trailer.
constexpr std::uint64_t kTrailerAllowance = 128;
constexpr std::uint64_t kFirstBlockSize = 10'000;
// Doubling stops here: a long stretch that holds no frame must not be read into memory at once.
constexpr std::uint64_t kLargestBlockSize = 128 * kFirstBlockSize;
constexpr std::size_t kResyncWindow = 2000;

// A Xing header is its mark, then 32-bit flags, frame count and byte count.
constexpr std::size_t kXingSize = 16;
constexpr std::uint32_t kXingHasFrames = 1;
constexpr std::uint32_t kXingHasBytes = 2;

// Divides before it multiplies, so the result is a whole number of bytes per millisecond:
// 4,100,000 bytes in 240,000 ms give 17, or 136000 bits per second.
int bitrateOf(std::uint64_t bytes, int durationMs) {
  if (durationMs < 1) return 0;
  return saturatedFact(bytes / static_cast<std::uint64_t>(durationMs) * kBitrateOfOneBytePerMs);
}

void takeFormat(const MpegFrameHeader& header, StreamFacts& facts) {
  facts.bitrate = header.bitrate;
  facts.sampleRate = header.sampleRate;
  facts.stereo = header.stereo;
}

// False when `frame` holds no Xing or Info header.
bool readXingHeader(std::string_view frame, const MpegFrameHeader& header, StreamFacts& facts) {
  // A mark that is not found yields npos, the largest value, so the minimum is the one that is
  // there.
  const std::size_t mark = std::min(frame.find("Xing"), frame.find("Info"));
  if (mark == std::string_view::npos || frame.size() - mark < kXingSize) return false;
  const auto word = [&](std::size_t index) { return bigEndian(frame.substr(mark + 4 * index, 4)); };

  facts.vbr = true;
  if (word(1) & kXingHasFrames) {
    const double seconds =
        static_cast<double>(header.samplesPerFrame) * word(2) / header.sampleRate;
    // 10000 frames of 1152 samples at 44100 Hz last 261224 ms.
    facts.durationMs = saturatedFact(static_cast<std::uint64_t>(seconds * 1000));
    // The byte count is the fourth word only when the frame count comes before it, so it is read
    // just in this branch. A zero bit rate leaves the sum to readMpegHeader.
    facts.bitrate = word(1) & kXingHasBytes ? bitrateOf(word(3), facts.durationMs) : 0;
  }
  return true;
}

// Follows the frames from `position` to the end of `block`. False when the sync is lost.
bool followFrames(std::string_view block, std::size_t position, StreamFacts& facts) {
  // A header cut off by the end of the block counts as success. The shortest frame that the tables
  // allow has 24 bytes, so the walk always moves on.
  while (position + kMpegHeaderSize <= block.size()) {
    const auto header = mpegFrameHeaderAt(block, position);
    if (!header) return false;
    if (header->bitrate != facts.bitrate) facts.vbr = true;
    facts.sampleRate = header->sampleRate;
    position += header->frameLength();
  }
  return true;
}

// Reads ever larger blocks until one holds an unbroken run of frames.
std::optional<StreamFacts> findMpegFrames(ByteSource& file, std::uint64_t start) {
  StreamFacts facts;
  // The start moves by the old length before that doubles: 10000 bytes at 0, 20000 at 10000, 40000
  // at 30000. A block that would reach into the last 128 bytes is not tried.
  for (std::uint64_t length = kFirstBlockSize; start + length + kTrailerAllowance < file.size();
       start += length, length = std::min(2 * length, kLargestBlockSize)) {
    const auto bytes = file.read(start, length);
    if (!bytes) break;
    const std::string_view block = *bytes;
    // Accepted headers have a sample rate above zero, so zero means that no block has held a frame
    // yet.
    const bool isFirstFrame = facts.sampleRate == 0;
    const std::size_t position = findMpegFrameHeader(block);
    const auto header = mpegFrameHeaderAt(block, position);
    if (!header) {
      if (isFirstFrame) continue;
      // Earlier blocks held frames but lost the sync, so their facts are the best to be had.
      return facts;
    }

    takeFormat(*header, facts);
    const std::string_view frame = block.substr(position, header->frameLength());
    // A frame that the block cuts short is not searched for a Xing header.
    const bool isWhole = frame.size() == header->frameLength();
    if (isFirstFrame && isWhole && readXingHeader(frame, *header, facts)) return facts;
    if (followFrames(block, position, facts)) return facts;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StreamFacts> readMpegHeader(ByteSource& file, std::uint64_t start,
                                          int taggedLengthMs) {
  auto facts = findMpegFrames(file, start);
  if (!facts) return std::nullopt;

  // Cannot wrap: facts come only from a block that ended more than the allowance before the end of
  // the file.
  const std::uint64_t audioBytes = file.size() - start - kTrailerAllowance;
  // A duration from the Xing header comes first, then the tagged length for a variable rate, then
  // an estimate from the last bit rate taken: 4,000,000 bytes at 128000 are 250000 ms.
  if (facts->durationMs > 0) {
    if (facts->bitrate == 0) facts->bitrate = bitrateOf(audioBytes, facts->durationMs);
  } else if (facts->vbr && taggedLengthMs > 0) {
    facts->durationMs = taggedLengthMs;
    facts->bitrate = bitrateOf(audioBytes, facts->durationMs);
  } else if (const int bytesPerMs = facts->bitrate / kBitrateOfOneBytePerMs; bytesPerMs > 0) {
    facts->durationMs = saturatedFact(audioBytes / static_cast<std::uint64_t>(bytesPerMs));
  }
  return facts;
}

std::optional<StreamFacts> measureMpegStream(ByteSource& file, std::uint64_t start) {
  StreamFacts facts;
  std::uint64_t samples = 0;
  std::uint64_t position = start;
  std::array<char, kResyncWindow> buffer{};
  for (;;) {
    // In step, the next header is at the very start of the window. Up to 2000 bytes are searched
    // when it is not, and the walk ends if they hold none.
    const std::string_view window(buffer.data(), file.readSome(position, buffer));
    const std::size_t skipped = findMpegFrameHeader(window);
    const auto header = mpegFrameHeaderAt(window, skipped);
    if (!header) break;
    if (samples > 0 && header->bitrate != facts.bitrate) facts.vbr = true;
    takeFormat(*header, facts);
    samples += static_cast<std::uint64_t>(header->samplesPerFrame);
    position += skipped + header->frameLength();
  }
  if (samples == 0) return std::nullopt;

  const auto sampleRate = static_cast<std::uint64_t>(facts.sampleRate);
  facts.durationMs = saturatedFact(samples * 1000 / sampleRate);
  // The average over all bytes passed, skipped ones included: 1000 frames of 417 bytes with 1152
  // samples each at 44100 Hz give 127706.
  facts.bitrate = saturatedFact((position - start) * 8 * sampleRate / samples);
  return facts;
}

}  // namespace velmora
