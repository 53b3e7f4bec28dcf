#include <string>

#include "benchmarks/plain_mix.h"
#include "benchmarks/support/bars.h"
#include "benchmarks/support/heap.h"
#include "benchmarks/support/timing.h"
#include "library/records/analysis_distance.h"
#include "mix/recipes/recipe_mix.h"
#include "mix/runs/make_mix.h"
#include "support/library_builder.h"

namespace velmora::bench {
namespace {

void bareLoop(const Library& library) {
  double sum = 0;
  for (const Song* song : library.songs())
    sum += analysisDistanceSquared(*library.songs()[0], *song);
  keep(sum);
}

double originalRecipeOverPlainMix(const Library& library) {
  const SongSpan seed = SongSpan(library.songs()).first(1);
  const MixRequest request{.rules = kDefaultRequest.rules, .styleWeight = 20, .protectSeeds = true};
  const auto recipe = makeOriginalRecipe();
  const auto plain = [&] { keep(makeMixFromSongs(library, seed, request)); };
  const auto byRecipe = [&] {
    keep(mixFromSeedsWithRecipe(library, seed, *recipe, request.rules, true));
  };
  return timeRepeated(byRecipe).cpu / timeRepeated(plain).cpu;
}

// As after a mix from an artist with that many songs.
void remixFrom(const Library& library, std::size_t seedCount) {
  const SongSpan seeds = SongSpan(library.songs()).first(seedCount);
  BySongs mix(seeds, makeMixFromSongPool(library, seeds, kDefaultRequest), L"",
              kDefaultRequest.styleWeight);
  remixCurrentMix(library, mix, kDefaultRequest.variety, kDefaultRequest.rules);
  keep(mix.songs());
}

// Returns the time of a mix from one seed.
double measureLibrary(Bars& bars, int songCount) {
  const auto library = generateLibrary(songCount);
  const std::string at = " at " + std::to_string(songCount) + " songs";
  const double bare = timeRepeated([&] { bareLoop(*library); }).cpu;
  const double one = timeRepeated([&] { mixFrom(*library, 1); }).cpu;
  const double four = timeRepeated([&] { mixFrom(*library, 4); }).cpu;
  const HeapUse heap = heapUseOf([&] { mixFrom(*library, 4); });

  bars.figure("mix from one seed" + at, one * 1e3, "ms");
  bars.atMost("one seed / bare distance loop" + at, one / bare, 3);
  bars.figure("mix and remix from 1000 songs" + at,
              timeRepeated([&] { remixFrom(*library, 1000); }).cpu * 1e3, "ms");
  bars.atMost("four seeds / one seed" + at, four / one, 5);
  bars.atMost("bytes allocated a song, four seeds" + at,
              static_cast<double>(heap.bytesAllocated) / songCount, 32);
  bars.atMost("\"Original\" recipe / plain mix" + at, originalRecipeOverPlainMix(*library), 1.5);
  return one;
}

}  // namespace

void measure(Bars& bars) {
  const double small = measureLibrary(bars, 10'000);
  const double large = measureLibrary(bars, 100'000);
  bars.atMost("mix at 100000 songs / at 10000", large / small, 20);
}

}  // namespace velmora::bench
