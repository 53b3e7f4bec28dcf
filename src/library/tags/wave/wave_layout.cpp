#include "library/tags/wave/wave_layout.h"

#include <algorithm>

#include "core/text/no_case.h"

namespace velmora {
namespace {

// Real files have a handful; this keeps a hostile one from costing a read for every eight bytes.
constexpr int kMaxChunks = 1000;

StreamFacts waveFacts(const WaveFormat& format, std::uint64_t audioBytes) {
  StreamFacts facts = {.bitrate = saturatedFact(std::uint64_t{format.byteRate} * 8),
                       .sampleRate = saturatedFact(format.sampleRate),
                       .stereo = format.channels > 1};
  if (const std::uint32_t bytesPerMs = format.byteRate / 1000; bytesPerMs > 0) {
    facts.durationMs = saturatedFact(audioBytes / bytesPerMs);
  } else if (format.byteRate > 0) {
    facts.durationMs = saturatedFact(audioBytes * 1000 / format.byteRate);
  }
  return facts;
}

}  // namespace

bool isWaveFile(std::wstring_view path) {
  return std::ranges::any_of(kWaveExtensions, [path](std::wstring_view extension) {
    return endsWithNoCase(path, extension);
  });
}

std::optional<WaveLayout> readWaveHeader(ByteSource& file) {
  const auto riff = readRiffHeader(file);
  if (!riff) return std::nullopt;

  std::optional<WaveFormat> format;
  std::optional<RiffChunk> data;
  std::optional<RiffChunk> id3;
  std::uint64_t position = kRiffHeaderSize;
  for (int count = 0; count < kMaxChunks; ++count) {
    // What lies behind the RIFF chunk is no part of the audio, though it may look like a chunk.
    const auto chunk = readChunkHeader(file, position);
    if (!chunk || (data && position == riff->paddedEnd() && chunk->end() > file.size())) break;
    if (!format) format = readWaveFormat(file, *chunk);
    if (!data && chunk->mark == "data") data = chunk;
    if (!id3 && equalsNoCase(chunk->mark, "id3 ")) id3 = chunk;
    // The pad byte of the last chunk is often left out.
    position = chunk->end() == file.size() ? chunk->end() : chunk->paddedEnd();
  }
  if (!data) return std::nullopt;

  // A file cut short, or written with an open-ended size, lasts as long as the sound it holds.
  const std::uint64_t audioBytes = std::min(data->end(), file.size()) - data->dataOffset();
  return WaveLayout{waveFacts(format.value_or(WaveFormat{}), audioBytes), *riff, *data, id3,
                    position};
}

}  // namespace velmora
