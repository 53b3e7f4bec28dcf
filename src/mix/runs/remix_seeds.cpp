/*
 * Limits the number of seeds that a remix has to measure the library for, and picks which seeds
 * those are.
 */
#include "mix/runs/remix_seeds.h"

#include <algorithm>

#include "library/records/analysis_distance.h"
#include "mix/chance.h"

namespace velmora {
namespace {

Song* nearestTo(const Song& song, SongSpan seeds) {
  return *std::ranges::min_element(
      seeds, {}, [&](const Song* seed) { return analysisDistanceSquared(*seed, song); });
}

}  // namespace

std::size_t affordableSeedCount(std::size_t songsInLibrary) {
  constexpr std::size_t kMostDistances = 2'000'000;
  constexpr std::size_t kSongsOfALongAlbum = 20;
  // With 50,000 songs this gives 2,000,000 / 50,000 = 40; from 100,000 songs on it stays at 20.
  // The inner max avoids a division by zero for an empty library.
  return std::max(kMostDistances / std::max<std::size_t>(songsInLibrary, 1), kSongsOfALongAlbum);
}

Songs chooseRemixSeeds(const BySongs& mix, std::size_t count) {
  if (mix.seeds().size() <= count) return mix.seeds();

  Songs chosen;
  Songs others = mix.seeds();
  for (const Song* song : mix.songs()) {
    Song* nearest = nearestTo(*song, mix.seeds());
    // Songs may share a nearest seed; it is erased only the first time, and so chosen once.
    if (std::erase(others, nearest) > 0) chosen.push_back(nearest);
  }
  // The nearest seeds may already number `count` or more, and then the unsigned subtraction would
  // wrap.
  if (chosen.size() < count) appendAll(chosen, drawAtMost(count - chosen.size(), others));
  return chosen;
}

}  // namespace velmora
