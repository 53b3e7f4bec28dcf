#pragma once

#include <cstdint>

#include "mix/song_lists.h"

namespace velmora {

// The values are those of the settings, which may also hold others.
enum class MixSizeUnit : std::int32_t { tracks = 0, minutes = 1, megabytes = 2 };

constexpr bool isUnit(MixSizeUnit unit) {
  return unit >= MixSizeUnit::tracks && unit <= MixSizeUnit::megabytes;
}

// The length of a mix, or of a stretch of one.
struct MixSize {
  std::int32_t amount = 0;
  MixSizeUnit unit = MixSizeUnit::tracks;
};

// Sizes are counted in the base quantity of their unit: tracks, seconds or bytes.
std::int64_t limitInBaseUnits(MixSize size);
// Rounds toward zero.
MixSize fromBaseUnits(std::int64_t quantity, MixSizeUnit unit);

std::int64_t sizeIn(MixSizeUnit unit, const Song& song);
// Artists and albums are only ever counted.
inline std::int64_t sizeIn(MixSizeUnit, const MixItem&) { return 1; }
std::int64_t totalSize(MixSizeUnit unit, SongSpan songs);

// How many songs of the average size of `songs` fit into a limit in base quantities. At least 1.
int songsForLimit(std::int64_t limit, MixSizeUnit unit, SongSpan songs);

}  // namespace velmora
