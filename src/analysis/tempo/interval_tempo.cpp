/*
 * Derives a bar grid from the distances between neighbouring events. Distances of similar length
 * are gathered into clusters, the commonest one is read as a bar, and the resulting tempo is
 * doubled or halved into range. For the phase, barGridOfIntervals takes the strongest early onset
 * and rewinds it to the first bar of the song. It reads the detector's event list, so the events
 * must have been detected before.
 */
#include "analysis/tempo/interval_tempo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

struct IntervalCluster {
  double sumMs = 0.0;
  int count = 0;

  double MeanMs() const { return sumMs / count; }
  // The limits move with the mean: at 500 ms, a distance between 490 and 510 ms gets in.
  bool Accepts(double ms) const { return 0.98 * MeanMs() < ms && ms < 1.02 * MeanMs(); }
};

std::vector<IntervalCluster> clusterIntervals(std::span<const WaveEvent> events) {
  constexpr std::size_t kMaxClusters = 128;
  const double slowestBarMs = BarGrid{.tempo = kMinTempo}.BarMs();

  std::vector<IntervalCluster> clusters;
  for (std::size_t i = 1; i < events.size() && clusters.size() < kMaxClusters; ++i) {
    const double ms = events[i].timeMs - events[i - 1].timeMs;
    if (ms <= 0.0 || ms >= slowestBarMs) continue;
    bool accepted = false;
    // There is no early exit, so a distance that fits two overlapping clusters counts in both.
    for (IntervalCluster& cluster : clusters) {
      if (!cluster.Accepts(ms)) continue;
      cluster = {cluster.sumMs + ms, cluster.count + 1};
      accepted = true;
    }
    if (!accepted) clusters.push_back({ms, 1});
  }
  return clusters;
}

// The mean of the largest cluster, or of the one that led before it if that is about twice as long.
double commonestIntervalMs(std::span<const IntervalCluster> clusters) {
  // Needs at least one cluster. `second` is the former leader, not the runner-up: if 1000 ms leads
  // with 3 and 500 ms then reaches 5, the ratio is 2 and 1000 ms is returned.
  IntervalCluster best = clusters.front();
  IntervalCluster second = best;
  for (const IntervalCluster& cluster : clusters) {
    if (cluster.count <= best.count) continue;
    second = best;
    best = cluster;
  }
  return std::round(second.MeanMs() / best.MeanMs()) == 2 ? second.MeanMs() : best.MeanMs();
}

// The tempo must be positive, and the range must span an octave, or halving could end below
// `lowest`. Both ranges used here do.
double foldedByOctaves(double tempo, double lowest, double highest) {
  while (tempo < lowest) tempo *= 2;
  while (tempo > highest) tempo /= 2;
  return tempo;
}

EnvelopePeak peakAround(const WavePeakObj& peaks, double ms) {
  constexpr double kReachMs = 60.0;
  return peaks.FindPeakIn({ms - kReachMs, 2 * kReachMs});
}

int strongestEarlyOnsetMs(const WavePeakObj& peaks) {
  constexpr std::size_t kEarlyEvents = 32;
  const auto early = peaks.events().first(std::min(kEarlyEvents, peaks.events().size()));
  const auto strongest = std::ranges::max_element(early, {}, [&](const WaveEvent& event) {
    return peakAround(peaks, event.timeMs).value + event.value;
  });
  // The list can't be empty here, because the caller has already got a tempo from at least two
  // events.
  const int onsetMs = static_cast<int>(strongest->timeMs);
  const EnvelopePeak peak = peakAround(peaks, onsetMs);
  return peak.shape == EnvelopePeak::Shape::summit ? static_cast<int>(peak.timeMs) : onsetMs;
}

}  // namespace

std::optional<double> tempoOfIntervals(std::span<const WaveEvent> events) {
  const std::vector<IntervalCluster> clusters = clusterIntervals(events);
  if (clusters.empty()) return std::nullopt;
  // A distance of 500 ms read as a bar gives 480 beats per minute, which folds to 240 and then
  // 120.
  return foldedByOctaves(BarGrid().TempoOfBar(commonestIntervalMs(clusters)), kMinTempo, kMaxTempo);
}

std::optional<BarGrid> barGridOfIntervals(const WavePeakObj& peaks) {
  const std::optional<double> tempo = tempoOfIntervals(peaks.events());
  if (!tempo) return std::nullopt;
  BarGrid bars = {.tempo = *tempo, .phaseMs = strongestEarlyOnsetMs(peaks)};
  bars.RewindTo(peaks.FirstActiveTime());
  return bars;
}

double reconcileTempos(double first, double second, double third) {
  constexpr double kLowest = 57.0;
  constexpr double kHighest = 123.0;
  std::array tempos = {first, second, third};
  // Folding before the median lets octave errors agree: 60, 118 and 240 become 60, 118 and 120,
  // which gives 118.
  for (double& tempo : tempos) tempo = foldedByOctaves(tempo, kLowest, kHighest);
  std::ranges::sort(tempos);
  return tempos[1];
}

}  // namespace velmora
