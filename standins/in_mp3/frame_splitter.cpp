#include "standins/in_mp3/frame_splitter.h"

#include <algorithm>
#include <cstring>

namespace velmora::standin {
namespace {

constexpr std::size_t kTagHeaderSize = 10;

struct FrameHeader {
  StreamFormat format;
  int bitrate;
  std::size_t frameLength;
};

std::optional<FrameHeader> frameHeaderAt(const std::uint8_t* header) {
  constexpr int kKilobits[2][15] = {
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
  // By version: MPEG-2.5, reserved, MPEG-2, MPEG-1.
  constexpr int kRates[4][4] = {
      {11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

  const bool layer3 = header[0] == 0xFF && (header[1] & 0xE6) == 0xE2;
  const int version = header[1] >> 3 & 3;
  const int bitrateIndex = header[2] >> 4;
  const int rate = kRates[version][header[2] >> 2 & 3];
  if (!layer3 || rate == 0 || bitrateIndex == 0 || bitrateIndex == 15) return std::nullopt;

  const bool mpeg1 = version == 3;
  const int bitrate = kKilobits[mpeg1][bitrateIndex] * 1000;
  const int padding = header[2] >> 1 & 1;
  return FrameHeader{{rate, header[3] >> 6 == 3 ? 1 : 2},
                     bitrate,
                     static_cast<std::size_t>((mpeg1 ? 144 : 72) * bitrate / rate + padding)};
}

// Of an ID3v2 tag that starts here; 0 when none does.
std::size_t tagLengthAt(const std::uint8_t* header) {
  if (std::memcmp(header, "ID3", 3) != 0 || header[3] > 4) return 0;
  return kTagHeaderSize + (header[6] << 21 | header[7] << 14 | header[8] << 7 | header[9]);
}

}  // namespace

void FrameSplitter::append(std::span<const std::uint8_t> block) {
  const std::size_t used = std::min(position_, bytes_.size());
  bytes_.erase(bytes_.begin(), bytes_.begin() + used);
  position_ -= used;
  bytes_.insert(bytes_.end(), block.begin(), block.end());
}

std::optional<Mp3Frame> FrameSplitter::next() {
  while (position_ + kTagHeaderSize <= bytes_.size()) {
    const auto rest = std::span(bytes_).subspan(position_);
    const auto header = frameHeaderAt(rest.data());
    if (header && header->format == format_.value_or(header->format)) {
      // Out of step, a header is believed only when another follows its frame.
      if (rest.size() < header->frameLength + (inStep_ ? 0 : kTagHeaderSize)) break;
      const auto following = inStep_ ? header : frameHeaderAt(&rest[header->frameLength]);
      if (following && following->format == header->format) {
        format_ = header->format;
        inStep_ = true;
        position_ += header->frameLength;
        return Mp3Frame{header->format, header->bitrate, rest.first(header->frameLength)};
      }
    }
    position_ += std::max<std::size_t>(format_ ? 0 : tagLengthAt(rest.data()), 1);
    inStep_ = false;
  }
  return std::nullopt;
}

}  // namespace velmora::standin
