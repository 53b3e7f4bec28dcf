#include "plugin/engine/decoder/decoded_stream.h"

#include <algorithm>

#include "analysis/analysis_controls.h"

namespace velmora {
namespace {

constexpr int kBlockBytes = 102'400;
constexpr int kSampleBytes = sizeof(std::int16_t);

}  // namespace

DecodedStream::DecodedStream(HostDecoder& decoder, std::wstring_view path)
    : decoder_(decoder),
      file_(path, FileMode::read),
      input_(kBlockBytes),
      output_(kBlockBytes / kSampleBytes) {}

std::span<const std::int16_t> DecodedStream::next() {
  for (;;) {
    throwIfQuickShutdown();
    if (inputConsumed_) inputLength_ = file_.read(input_);
    if (inputLength_ == 0) return {};

    int outBytes = kBlockBytes;
    const int result = decoder_.decode(input_.data(), static_cast<int>(inputLength_),
                                       output_.data(), &outBytes, &info_);
    inputConsumed_ = result != HostDecoder::kCallAgainWithSameInput;
    if (result >= 0 && outBytes >= kSampleBytes) {
      return std::span(output_).first(std::min(outBytes, kBlockBytes) / kSampleBytes);
    }
  }
}

}  // namespace velmora
