#include "library/tags/wave/wave_reader.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "library/tags/wave/wave_format.h"

namespace velmora {
namespace {

bool isPlainPcm(const WaveFormat& format) {
  return format.formatCode == WaveFormat::kPcm && format.bitsPerSample == 16 &&
         (format.channels == 1 || format.channels == 2) && format.sampleRate > 0 &&
         std::in_range<std::int32_t>(format.sampleRate);
}

}  // namespace

bool WaveReader::open(std::wstring_view path, int maxMs) {
  file_ = FileSource::open(path);
  if (!file_ || !readRiffHeader(*file_)) return false;

  const auto first = readChunkHeader(*file_, kRiffHeaderSize);
  if (!first) return false;
  const auto format = readWaveFormat(*file_, *first);
  if (!format || !isPlainPcm(*format)) return false;

  const auto data = readChunkHeader(*file_, first->end());
  if (!data || data->mark != "data" || !std::in_range<std::int32_t>(data->size)) return false;

  sampleRate_ = static_cast<int>(format->sampleRate);
  stereo_ = format->channels == 2;
  dataOffset_ = data->dataOffset();
  const std::uint64_t bytesPresent = std::min(data->end(), file_->size()) - dataOffset_;
  sampleCount_ =
      std::min(static_cast<int>(bytesPresent / sizeof(std::int16_t)), sampleLimit(maxMs));
  return true;
}

std::size_t WaveReader::read(std::span<std::int16_t> samples) {
  static_assert(std::endian::native == std::endian::little, "samples are read as they lie");
  if (!file_) return 0;
  samples = samples.first(std::min(samples.size(), static_cast<std::size_t>(sampleCount_)));
  const std::span<char> bytes(reinterpret_cast<char*>(samples.data()), samples.size_bytes());
  return file_->readSome(dataOffset_, bytes) / sizeof(std::int16_t);
}

bool loadWave(SignalObj& signal, std::wstring_view path, int maxMs) {
  WaveReader reader;
  return loadSamples(reader, signal, path, maxMs);
}

}  // namespace velmora
