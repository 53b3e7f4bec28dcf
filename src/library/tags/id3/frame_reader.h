#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "library/tags/id3/id3_values.h"
#include "library/tags/id3/id3v2_tag.h"

namespace velmora {

// The frame that a kind's value was taken from, and that a new value replaces.
struct KeptFrame {
  std::size_t offset = 0;
  bool readOnly = false;
  // The value does not hold all that the frame says, so only a new value may take its place.
  bool partlyRead = false;
  // A save rewrites it, as not every encoding is legal before version 4.
  bool wantsReencoding = false;
};

using KeptFrames = PerFrameKind<std::optional<KeptFrame>>;

// Fills `values` from the frames of `tag`. Text that cannot be decoded is logged under `songPath`.
KeptFrames readID3v2Frames(const ID3v2Tag& tag, std::wstring_view songPath, ID3Values& values);

}  // namespace velmora
