#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "benchmarks/plain_mix.h"
#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "library/records/analysis_distance.h"
#include "mix/recipes/recipe_mix.h"
#include "mix/runs/make_mix.h"
#include "support/heap/counting_heap.h"
#include "support/library_builder.h"

namespace velmora::bench {
namespace {

// The CPU time of `work` against that of `yardstick`, each the best of rounds taken in turns, so
// that both meet the same load on the machine.
double inTurns(const std::function<void()>& work, const std::function<void()>& yardstick,
               int rounds = 3) {
  double workSeconds = std::numeric_limits<double>::infinity();
  double yardstickSeconds = workSeconds;
  for (int round = 0; round < rounds; ++round) {
    workSeconds = std::min(workSeconds, timeRepeated(work).cpu);
    yardstickSeconds = std::min(yardstickSeconds, timeRepeated(yardstick).cpu);
  }
  return workSeconds / yardstickSeconds;
}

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
  return inTurns(byRecipe, plain);
}

// As after a mix from an artist with that many songs.
void remixFrom(const Library& library, std::size_t seedCount) {
  const SongSpan seeds = SongSpan(library.songs()).first(seedCount);
  BySongs mix(seeds, makeMixFromSongPool(library, seeds, kDefaultRequest), L"",
              kDefaultRequest.styleWeight);
  remixCurrentMix(library, mix, kDefaultRequest.variety, kDefaultRequest.rules);
  keep(mix.songs());
}

void measureLibrary(Bars& bars, const Library& library) {
  const auto songCount = library.songs().size();
  const std::string at = " at " + std::to_string(songCount) + " songs";
  const auto oneSeed = [&] { mixFrom(library, 1); };
  const double one = timeRepeated(oneSeed).cpu;
  const double oneOverBare = inTurns(oneSeed, [&] { bareLoop(library); });
  const double fourOverOne = inTurns([&] { mixFrom(library, 4); }, oneSeed);
  const HeapUse heap = heapUseOf([&] { mixFrom(library, 4); });

  bars.figure("mix from one seed" + at, one * 1e3, "ms");
  bars.atMost("one seed / bare distance loop" + at, oneOverBare, 3);
  bars.figure("mix and remix from 1000 songs" + at,
              timeRepeated([&] { remixFrom(library, 1000); }).cpu * 1e3, "ms");
  bars.atMost("four seeds / one seed" + at, fourOverOne, 5);
  bars.atMost("bytes allocated a song, four seeds" + at,
              static_cast<double>(heap.bytesAllocated) / songCount, 32);
  bars.atMost("\"Original\" recipe / plain mix" + at, originalRecipeOverPlainMix(library), 1.5);
}

}  // namespace

void measure(Bars& bars) {
  const auto small = generateLibrary(10'000);
  const auto large = generateLibrary(100'000);
  measureLibrary(bars, *small);
  measureLibrary(bars, *large);
  // Only the large library outgrows the caches, so only its mix feels the memory traffic of the
  // rest of the machine: one round of it can take twice as long as the next, where the small one's
  // rounds stay close. More rounds give its best one a quiet spell to fall in.
  constexpr int kScalingRounds = 9;
  bars.atMost("mix at 100000 songs / at 10000",
              inTurns([&] { mixFrom(*large, 1); }, [&] { mixFrom(*small, 1); }, kScalingRounds),
              20);
}

}  // namespace velmora::bench
