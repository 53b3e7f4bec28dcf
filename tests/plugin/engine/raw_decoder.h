#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "plugin/engine/decoder/host_decoder.h"

namespace velmora {

// A host decoder whose files are raw PCM. It hands each block back in several pieces.
class RawDecoder final : public HostDecoder {
 public:
  void neverCalled() override { std::abort(); }

  int decode(const void* in, int inBytes, void* out, int* outBytes, DecoderInfo* info) override {
    constexpr int kPieceBytes = 30'000;
    *info = format;
    *outBytes = std::min({*outBytes, inBytes - offset_, kPieceBytes});
    std::memcpy(out, static_cast<const char*>(in) + offset_, *outBytes);
    offset_ = (offset_ + *outBytes) % inBytes;
    return overrule(offset_ == 0 ? 0 : kCallAgainWithSameInput);
  }

  void reset() override { offset_ = 0; }

  DecoderInfo format{.sampleRate = 44100, .channels = 2};
  // Has the last word on each result.
  std::function<int(int)> overrule = [](int result) { return result; };

 private:
  int offset_ = 0;
};

}  // namespace velmora
