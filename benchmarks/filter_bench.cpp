#include <random>

#include "benchmarks/plain_mix.h"
#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "filter/select_songs.h"
#include "support/heap/counting_heap.h"
#include "support/library_builder.h"

namespace velmora::bench {
namespace {

constexpr int kSongCount = 100'000;

// No stars to five, in no pattern that a branch predictor could learn.
void rateAtRandom(Library& library) {
  std::minstd_rand random;
  for (Song* song : library.songs()) {
    song->setField(SongField::rating, static_cast<std::int32_t>(random() % 6));
  }
}

}  // namespace

void measure(Bars& bars) {
  const auto library = generateLibrary(kSongCount);
  rateAtRandom(*library);
  std::size_t selected = 0;
  const auto select = [&] {
    const auto songs =
        selectSongsByExpression(L"year > 1990 and rating >= 4", library.get(), library->songs());
    selected = songs.value().size();
  };

  const double selection = timeRepeated(select).cpu;
  const double mix = timeRepeated([&] { mixFrom(*library, 1); }).cpu;
  bars.figure("selection at 100000 songs", selection * 1e3, "ms");
  bars.figure("selected", static_cast<double>(selected), "songs");
  bars.atMost("selection / mix from one seed", selection / mix, 1);
  // The parse and the doublings of the result take a few dozen, however many songs there are.
  bars.atMost("allocations in a selection", static_cast<double>(heapUseOf(select).allocations), 64);
}

}  // namespace velmora::bench
