#pragma once

#include <optional>
#include <string_view>

#include "library/tags/id3/frame_reader.h"
#include "library/tags/id3/id3v1_trailer.h"
#include "library/tags/wave/wave_layout.h"

namespace velmora {

// The ID3 tags of an MP3 or WAV file: what they say, and where they say it.
struct TaggedFile {
  // The name decides whether `file` is taken as WAV or as MP3.
  static TaggedFile read(ByteSource& file, std::wstring_view path);

  bool isWave = false;
  std::optional<WaveLayout> wave;  // none also for a WAV file that makes no sense
  std::optional<ID3v2Tag> tag;
  std::optional<ID3v1Trailer> trailer;

  ID3Values values;
  KeptFrames kept;
  PerFrameKind<bool> fromTrailer;
};

}  // namespace velmora
