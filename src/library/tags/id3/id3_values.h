#pragma once

#include <cstdint>
#include <string>

#include "library/tags/id3/frame_kinds.h"
#include "library/tags/id3/genres.h"

namespace velmora {

struct ID3Text {
  std::wstring text;
  // Of comments and lyrics only.
  std::string language;
  std::wstring description;
};

struct ID3Picture {
  TagImage image;
  std::wstring description;
  std::int8_t type = 0;
};

struct Popularimeter {
  std::string email;
  std::uint8_t rating = 0;
  std::uint32_t playCount = 0;

  bool operator==(const Popularimeter&) const = default;
  bool empty() const { return *this == Popularimeter{}; }
};

struct ReplayGain {
  double trackGain = 0;
  double trackPeak = 0;
  double albumGain = 0;
  double albumPeak = 0;
};

// What the ID3 tags of one file say, of whatever version.
struct ID3Values {
  PerFrameKind<ID3Text> texts;
  // The description, a zero byte and the value.
  std::string analysisData;
  std::string fingerprintData;
  ID3Picture picture;
  Popularimeter popularimeter;
  ReplayGain replayGain;
  int genreIndex = kNoGenreIndex;  // for the ID3v1 trailer

  std::wstring& text(ID3FrameKind kind) { return texts[kind].text; }
  const std::wstring& text(ID3FrameKind kind) const { return texts[kind].text; }
};

}  // namespace velmora
