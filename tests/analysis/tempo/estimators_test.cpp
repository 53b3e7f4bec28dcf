#include <gmock/gmock.h>

#include <algorithm>

#include "analysis/tempo/beat_tracker.h"
#include "analysis/tempo/interval_tempo.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// An even level with a spike at each of the given milliseconds, which are also its frames.
struct Spikes {
  Spikes(const std::vector<int>& timesMs, int lengthMs, int silentMs = 0) : peaks(signal) {
    Samples samples(lengthMs, 10);
    std::fill_n(samples.begin(), silentMs, 0);
    for (const int ms : timesMs) samples[ms] = 1000;
    signal = monoSignal(samples, 1000);
    peaks.SetSignal(signal);
    peaks.Configure(1.0, WindowType::none, 0.0);
  }

  SignalObj signal;
  WavePeakObj peaks;
};

TEST(BeatTracker, RunSurvivesSingleGapsOnly) {
  // A shifted spike is one gap: the next is a bar after it again. Two shifts in a row end the run.
  const Spikes spikes({500, 2500, 4700, 6700, 8500, 10500, 12700, 14500, 16500}, 18000);
  const BeatGrid grid = BeatTracker(spikes.peaks).TrackBeats(120);
  EXPECT_THAT(grid.runs, ElementsAre(FieldsAre(2000, 5), FieldsAre(16000, 1)));
  EXPECT_EQ(grid.GridScore(), 10 * (25 + 1) - 4 / 2);
}

TEST(BeatTracker, ToleratesLessThan50Ms) {
  const auto hits = [](int distanceMs) {
    const Spikes spikes({500, 500 + distanceMs}, 3900);
    return BeatTracker(spikes.peaks).TrackBeats(120).runs.size();
  };
  EXPECT_THAT((std::array{hits(1950), hits(1951), hits(2049), hits(2050)}),
              ElementsAre(0, 1, 1, 0));
}

TEST(BeatTracker, TempoIsMeasuredBetweenTheHitsAndPhaseRewoundToTheFirstBar) {
  std::vector<int> timesMs;
  for (int ms = 2700; ms < 40000; ms += 1990) timesMs.push_back(ms);
  const BarGrid bars = BeatTracker(Spikes(timesMs, 40000).peaks).TrackTempo().bars;
  EXPECT_NEAR(bars.tempo, 240000.0 / 1990, 1e-9);
  EXPECT_NEAR(bars.phaseMs, 710, 1);

  // Without a single hit the bars start where the sound does.
  const TrackedTempo tooShort = BeatTracker(Spikes({300}, 1000, 250).peaks).TrackTempo();
  EXPECT_THAT(tooShort, FieldsAre(FieldsAre(kMinTempo, 250, 4), 0));
}

TEST(IntervalTempo, CommonestIntervalIsFoldedIntoTheRange) {
  const auto tempo = [](std::initializer_list<double> intervalsMs) {
    std::vector<WaveEvent> events(1);
    for (const double ms : intervalsMs) events.push_back({events.back().timeMs + ms});
    return tempoOfIntervals(events);
  };
  EXPECT_EQ(tempo({495, 700, 504, 501}), 120);
  EXPECT_EQ(tempo({3000, 1500, 1500}), 80) << "the earlier leader is twice as long";
  EXPECT_EQ(tempo({1500, 1500, 3000}), 160) << "it never led";
  EXPECT_EQ(tempo({6000, 7000}), std::nullopt);
  EXPECT_EQ(reconcileTempos(200, 49, 130), 98);
}

}  // namespace
}  // namespace velmora
