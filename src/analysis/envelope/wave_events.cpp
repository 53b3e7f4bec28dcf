#include "analysis/envelope/wave_events.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr double kSlowHalfWaveMs = 1.4;
constexpr double kOnsetSpacingMs = 65.0;
constexpr double kLevelSumBeforeStart = 32000.0;
constexpr int kLowestCrest = 2000;

struct StretchLevel {
  std::int64_t sum = 0;
  int peak = 0;
};

StretchLevel levelOf(Samples samples) {
  StretchLevel level;
  for (const int sample : samples) {
    level.sum += std::abs(sample);
    level.peak = std::max(level.peak, std::abs(sample));
  }
  return level;
}

// Calls `test` where each half-wave longer than `slowLength` begins, and at the zero crossings that
// follow its end sample by sample.
template <typename Test>
void forEachSlowCrossing(Samples samples, std::size_t from, std::size_t slowLength, Test test) {
  std::size_t lastCrossing = 0;
  bool wasPositive = true;
  bool armed = false;
  for (std::size_t i = from; i < samples.size(); ++i) {
    const bool crossing = wasPositive ? samples[i] < 0 : samples[i] > 0;
    wasPositive = samples[i] > 0;
    if (!crossing) {
      armed = false;
      continue;
    }
    if (i - lastCrossing > slowLength) {
      armed = true;
      test(lastCrossing);
    } else if (armed) {
      test(i);
    }
    lastCrossing = i;
  }
}

}  // namespace

std::vector<WaveEvent> detectOnsets(Samples samples, int sampleRate,
                                    const OnsetSettings& settings) {
  const double msPerSample = 1000.0 / sampleRate;
  const auto window = static_cast<std::size_t>(settings.onsetWindowMs / msPerSample);
  const auto slowLength = static_cast<std::size_t>(kSlowHalfWaveMs / msPerSample);

  std::vector<WaveEvent> events;
  int loudest = 0;
  forEachSlowCrossing(samples, window, slowLength, [&](std::size_t at) {
    const Samples after = samples.subspan(at, std::min(window, samples.size() - at));
    const StretchLevel level = levelOf(after);
    loudest = std::max(loudest, level.peak);

    const auto before =
        static_cast<double>(levelOf(samples.first(at).last(std::min(window, at))).sum);
    const double ratio =
        static_cast<double>(level.sum) / (before == 0 ? kLevelSumBeforeStart : before);
    if (ratio <= settings.onsetRatio) return;
    const auto peak = std::ranges::find(after, level.peak, [](int x) { return std::abs(x); });
    const std::size_t position = at + (peak - after.begin());
    events.push_back(
        {static_cast<double>(position) * msPerSample, static_cast<double>(level.peak)});
  });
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
    if (event.value < keepLevel || (lastMs > 0.0 && event.timeMs - lastMs < spacingMs)) continue;
    kept.push_back(event);
    lastMs = event.timeMs;
  }
  events = std::move(kept);
}

}  // namespace velmora
