#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "plugin/engine/decoder/host_decoder.h"

namespace velmora {

// One pass of a host decoder over a file. However it ends, the decoder is reset for the next.
class DecodedStream {
 public:
  DecodedStream(HostDecoder& decoder, std::wstring_view path);
  ~DecodedStream() { decoder_.reset(); }

  // The next samples, which last until the next call; none at the end, or if the file did not open.
  // Throws QuickShutdown when the player quits.
  std::span<const std::int16_t> next();
  // What the decoder said of them.
  const DecoderInfo& info() const { return info_; }

 private:
  HostDecoder& decoder_;
  File file_;
  std::vector<std::uint8_t> input_;
  std::size_t inputLength_ = 0;
  bool inputConsumed_ = true;
  std::vector<std::int16_t> output_;
  DecoderInfo info_;
};

}  // namespace velmora
