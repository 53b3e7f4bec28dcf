/*
 * Delivers the samples of plain PCM WAV files straight into the caller's buffer. open() settles
 * the format, the data offset and the sample count, and read() relies on all three, so it must
 * follow a successful open(). Each read() starts again at the first sample.
 */
#include "library/tags/wave/wave_reader.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "analysis/analysis_controls.h"
#include "library/tags/wave/wave_format.h"

namespace velmora {
namespace {

// Small enough that a quit does not wait long for a slow disk.
constexpr std::size_t kBytesPerRead = 1 << 20;

bool isPlainPcm(const WaveFormat& format) {
  // The range check lets open() store the rate as an int without changing it.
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
  // A size within 31 bits keeps the sample count below within an int; an open-ended size of
  // 0xFFFFFFFF is refused here.
  if (!data || data->mark != "data" || !std::in_range<std::int32_t>(data->size)) return false;

  sampleRate_ = static_cast<int>(format->sampleRate);
  stereo_ = format->channels == 2;
  dataOffset_ = data->dataOffset();
  // The data header was read, so the file reaches at least to dataOffset_ and the difference
  // cannot wrap. If 1000 bytes are claimed but 601 are present, 300 samples remain before the
  // limit applies.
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
  std::size_t done = 0;
  while (done < bytes.size()) {
    throwIfQuickShutdown();
    const auto block = bytes.subspan(done, std::min(kBytesPerRead, bytes.size() - done));
    const std::size_t count = file_->readSome(dataOffset_ + done, block);
    done += count;
    // A short block means that no more can be had; what arrived so far still counts, rounded down
    // to whole samples.
    if (count < block.size()) break;
  }
  return done / sizeof(std::int16_t);
}

bool loadWave(SignalObj& signal, std::wstring_view path, int maxMs) {
  WaveReader reader;
  return loadSamples(reader, signal, path, maxMs);
}

}  // namespace velmora
