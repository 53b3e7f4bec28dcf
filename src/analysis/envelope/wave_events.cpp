/*
 * Finds attacks in raw samples in two ways. detectOnsets tests the slow zero crossings, compares
 * the level on both sides of each and thins the result itself. findLobeCrests follows the positive
 * half-waves in one pass and returns candidates with their largest rise, leaving the choice among
 * them to the caller. Both produce their results in time order, which thinEvents relies on.
 */
#include "analysis/envelope/wave_events.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/envelope/zero_crossings.h"

namespace velmora {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr double kSlowHalfWaveMs = 1.4;
constexpr double kOnsetSpacingMs = 65.0;
constexpr double kLevelSumOfSilence = 32000.0;
constexpr int kLowestCrest = 2000;

// Kept in 16 bits until the end, so that the loop takes eight samples at a time.
int peakOf(Samples samples) {
  std::int16_t lowest = 0;
  std::int16_t highest = 0;
  for (const std::int16_t sample : samples) {
    lowest = std::min(lowest, sample);
    highest = std::max(highest, sample);
  }
  // Negated as an int, so that a sample of -32768 gives 32768, which 16 bits could not hold.
  return std::max<int>(-lowest, highest);
}

double levelSumOf(Samples samples) {
  std::int64_t sum = 0;
  for (const int sample : samples) sum += std::abs(sample);
  return static_cast<double>(sum);
}

// Calls `test` where each half-wave longer than `slowLength` begins, and at the zero crossings that
// follow its end sample by sample.
template <typename Test>
void forEachSlowCrossing(Samples samples, std::size_t from, std::size_t slowLength, Test test) {
  std::size_t last = 0;
  std::size_t armedAt = samples.size();
  forEachCrossing(samples, from, [&](std::size_t crossing) {
    const bool slow = crossing - last > slowLength;
    // With a slow length of 61, crossings at 400, 500, 501, 502 and 504 test 400, where the slow
    // half-wave began, then 501 and 502. The gap before 504 breaks the chain.
    if (slow || crossing == armedAt) {
      test(slow ? last : crossing);
      armedAt = crossing + 1;
    }
    last = crossing;
  });
}

}  // namespace

std::vector<WaveEvent> detectOnsets(Samples samples, int sampleRate,
                                    const OnsetSettings& settings) {
  const double msPerSample = 1000.0 / sampleRate;
  // At 44,100 Hz a window of 17 ms is 749 samples, and the slow length is 61.
  const auto window = static_cast<std::size_t>(settings.onsetWindowMs / msPerSample);
  const auto slowLength = static_cast<std::size_t>(kSlowHalfWaveMs / msPerSample);

  std::vector<WaveEvent> events;
  int loudest = 0;
  forEachSlowCrossing(samples, window, slowLength, [&](std::size_t at) {
    const Samples after = samples.subspan(at, std::min(window, samples.size() - at));
    const int peak = peakOf(after);
    loudest = std::max(loudest, peak);
    if (peak < loudest * settings.keepFraction) return;  // It would be dropped in the end.

    const double before = levelSumOf(samples.first(at).last(std::min(window, at)));
    // After pure silence, or at the very first sample, a fixed sum stands in for the level before.
    // At a ratio of 1.7 the sum after it must then exceed 54,400.
    const double ratio = levelSumOf(after) / (before > 0.0 ? before : kLevelSumOfSilence);
    if (ratio <= settings.onsetRatio) return;
    // The peak was taken from this same stretch, so the search finds it, at its earliest place.
    const auto top = std::ranges::find(after, peak, [](int sample) { return std::abs(sample); });
    const std::size_t position = at + (top - after.begin());
    events.push_back({static_cast<double>(position) * msPerSample, static_cast<double>(peak)});
  });
  // Events accepted while the loudest peak was still low are dropped here: with a final peak of
  // 20,000 and a fraction of 0.8, those below 16,000 go.
  thinEvents(events, loudest * settings.keepFraction, kOnsetSpacingMs);
  return events;
}

std::vector<LobeCrest> findLobeCrests(Samples samples, int sampleRate) {
  struct Peak {
    int value = 0;
    std::size_t position = 0;
  };
  const double msPerSample = 1000.0 / sampleRate;

  std::vector<LobeCrest> crests;
  Peak lobe;
  Peak crest;
  int previousLobe = 0;
  int largestRise = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] > lobe.value) lobe = {samples[i], i};
    const bool lobeEnds = samples[i] < 0 && i > 0 && samples[i - 1] > 0;
    if (!lobeEnds) continue;

    // A lower lobe closes the series. Lobes of 3000, 9000 and 8000 store the crest 9000 with a
    // largest rise of 6000, and the next rise is measured from 8000. A series that is still rising
    // when the samples end stores nothing.
    if (lobe.value >= previousLobe) {
      if (lobe.value > crest.value) crest = lobe;
      largestRise = std::max(largestRise, lobe.value - previousLobe);
    } else {
      if (crest.value >= kLowestCrest) {
        const double timeMs = static_cast<double>(crest.position) * msPerSample;
        crests.push_back({{timeMs, static_cast<double>(crest.value)}, largestRise});
      }
      crest = {};
      largestRise = 0;
    }
    previousLobe = lobe.value;
    lobe = {};
  }
  return crests;
}

void thinEvents(std::vector<WaveEvent>& events, double keepLevel, double spacingMs) {
  std::vector<WaveEvent> kept;
  double lastMs = 0.0;
  for (const WaveEvent& event : events) {
    // The gap is measured from the last event kept, so the earlier one wins even if the later is
    // louder. At a spacing of 65 ms, events at 100, 150 and 170 ms leave 100 and 170.
    if (event.value < keepLevel || (lastMs > 0.0 && event.timeMs - lastMs < spacingMs)) continue;
    kept.push_back(event);
    lastMs = event.timeMs;
  }
  events = std::move(kept);
}

}  // namespace velmora
