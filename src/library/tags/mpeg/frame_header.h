#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

inline constexpr std::size_t kMpegHeaderSize = 4;
inline constexpr int kMpeg1SamplesPerFrame = 1152;

// The header of a Layer III frame of MPEG-1 or MPEG-2.
struct MpegFrameHeader {
  int bitrate = 0;  // bits per second
  int sampleRate = 0;
  int samplesPerFrame = 0;
  bool padded = false;
  bool stereo = false;

  // In bytes, with the header.
  std::size_t frameLength() const { return frameLengthFor(samplesPerFrame); }
  std::size_t frameLengthFor(int samples) const {
    return static_cast<std::size_t>(samples / 8 * bitrate / sampleRate) + (padded ? 1 : 0);
  }
};

// The header at `position`. None for other layers, MPEG-2.5, free format and reserved values, and
// when its four bytes are not all there.
std::optional<MpegFrameHeader> mpegFrameHeaderAt(std::string_view bytes, std::size_t position);

inline bool isMpegFrameHeader(std::string_view bytes, std::size_t position) {
  return mpegFrameHeaderAt(bytes, position).has_value();
}

// The position of the first header at or after `from`, or npos.
std::size_t findMpegFrameHeader(std::string_view bytes, std::size_t from = 0);

}  // namespace velmora
