#pragma once

#include <optional>
#include <string_view>

#include "library/tags/stream_facts.h"
#include "library/tags/wave/wave_format.h"

namespace velmora {

inline constexpr std::wstring_view kWaveExtensions[] = {L".wav", L".wave"};

bool isWaveFile(std::wstring_view path);

// Where things lie in a WAV file of any sample format.
struct WaveLayout {
  StreamFacts facts;
  RiffChunk riff;
  RiffChunk data;
  std::optional<RiffChunk> id3;
  // The end of the last chunk in an unbroken chain from the start. Beyond the end of the file when
  // that chunk is cut short.
  std::uint64_t chunksEnd = 0;

  // The chunks are all there and end where the RIFF header says, whatever may follow them.
  bool endsAsDeclared(std::uint64_t fileSize) const {
    return chunksEnd == riff.paddedEnd() && chunksEnd <= fileSize;
  }
};

// None when the file is not a WAV file or has no data chunk.
std::optional<WaveLayout> readWaveHeader(ByteSource& file);

}  // namespace velmora
