#include "mix/state/mix_size.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

std::int64_t baseQuantitiesPer(MixSizeUnit unit) {
  if (unit == MixSizeUnit::minutes) return 60;
  if (unit == MixSizeUnit::megabytes) return 1024 * 1024;
  return 1;
}

std::int32_t saturated(std::int64_t value) {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::int64_t limitInBaseUnits(MixSize size) { return size.amount * baseQuantitiesPer(size.unit); }

MixSize fromBaseUnits(std::int64_t quantity, MixSizeUnit unit) {
  return {saturated(quantity / baseQuantitiesPer(unit)), unit};
}

std::int64_t sizeIn(MixSizeUnit unit, const Song& song) {
  if (unit == MixSizeUnit::minutes) return song.seconds;
  // A file above 2 GB is stored as negative, and must not make room in a mix.
  if (unit == MixSizeUnit::megabytes) return static_cast<std::uint32_t>(song.size);
  return 1;
}

std::int64_t totalSize(MixSizeUnit unit, SongSpan songs) {
  std::int64_t total = 0;
  for (const Song* song : songs) total += sizeIn(unit, *song);
  return total;
}

int songsForLimit(std::int64_t limit, MixSizeUnit unit, SongSpan songs) {
  if (unit == MixSizeUnit::tracks) return std::max(saturated(limit), 1);
  if (!isUnit(unit) || songs.empty()) return 1;
  const std::int64_t average = totalSize(unit, songs) / std::ssize(songs);
  return average == 0 ? 1 : std::max(saturated(limit / average), 1);
}

}  // namespace velmora
