#pragma once

#include <optional>

#include "library/tags/file/byte_source.h"
#include "library/tags/sample_reader.h"

namespace velmora {

// Reads mono or stereo 16-bit PCM from a WAV file whose format chunk comes first and whose data
// chunk comes second. A file shorter than its header says yields the samples that are there.
class WaveReader final : public SampleReader {
 public:
  bool open(std::wstring_view path, int maxMs) override;
  std::size_t read(std::span<std::int16_t> samples) override;

 private:
  std::optional<FileSource> file_;
  std::uint64_t dataOffset_ = 0;
};

bool loadWave(SignalObj& signal, std::wstring_view path, int maxMs);

}  // namespace velmora
