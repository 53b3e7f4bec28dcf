#pragma once

#include <cstdint>
#include <span>

#include "standins/in_mp3/frame_splitter.h"

struct HACMSTREAM__;

namespace velmora::standin {

// Windows' own MP3 codec, for one stream.
class AcmStream {
 public:
  // The most that one frame can yield, with what the codec may have held back.
  static constexpr std::size_t kMaxFrameOutput = 4 * 1152 * 2 * sizeof(std::int16_t);

  explicit AcmStream(const Mp3Frame& first);
  AcmStream(const AcmStream&) = delete;
  ~AcmStream();

  // The number of bytes of PCM written; 0 when the codec refuses.
  std::size_t decode(const Mp3Frame& frame, std::span<std::uint8_t> output);

 private:
  HACMSTREAM__* stream_ = nullptr;
};

}  // namespace velmora::standin
