/*
 * Turns a song into rows of onsets, one bit for each sixteenth of a bar, from the spectrum or from
 * envelopes of two filtered bands. The constructor prepares both envelopes, and the spectra follow
 * on demand. Each row method finds its onsets or asks the envelope directly, and fillRow then lays
 * them over the given bars. Spectra and envelopes don't depend on the bars, so a search can try
 * many tempos on the same data.
 */
#include "analysis/tempo/onset_sources.h"

#include "analysis/analysis_controls.h"
#include "analysis/signal/butterworth_filter.h"
#include "analysis/signal/elliptical_filter.h"
#include "analysis/signal/sample_scale.h"
#include "analysis/spectral/scaled_size.h"
#include "analysis/tempo/spectral_onsets.h"

namespace velmora {
namespace {

constexpr int kSixteenthsPerBar = 16;

void filterBass(const SignalObj& signal, SignalObj& output) {
  constexpr double kEdgeHz = 150.0;
  constexpr double kTransition = 0.5;
  EllipticalFilter filter;
  filter.Bind(signal, output.samples());
  filter.LowPass(kEdgeHz, kTransition);
}

void filterSnareBand(const SignalObj& signal, SignalObj& output) {
  constexpr double kCentreHz = 2000.0;
  constexpr double kWidthHz = 600.0;
  ButterworthFilter filter;
  filter.Bind(signal, output.samples());
  filter.BandPass(kCentreHz, kWidthHz, /*transition=*/0.0);
}

// Visits the sixteenths of every bar in order; `onsetIn` answers with the level of an onset there.
template <typename OnsetIn>
OnsetRow fillRow(const BarGrid& bars, double durationMs, OnsetIn onsetIn) {
  // A search fills rows many times over, so checking here lets a shutdown interrupt it between two
  // rows.
  throwIfQuickShutdown();
  OnsetRow row;
  double levelSum = 0.0;
  TimeWindow sixteenth = {static_cast<double>(bars.phaseMs), bars.BarMs() / kSixteenthsPerBar};
  // The end is tested only between bars, so the last bar gets all 16 steps even if it runs past
  // the end. Rows made with the same bars and duration therefore have equally many entries. At 120
  // beats per minute a bar lasts 2000 ms and a step 125 ms.
  while (sixteenth.startMs < durationMs) {
    std::uint32_t onsets = 0;
    for (int step = 0; step < kSixteenthsPerBar; ++step) {
      if (const std::optional<double> level = onsetIn(sixteenth)) {
        onsets |= 1U << step;
        levelSum += *level;
        ++row.tally.count;
      }
      sixteenth.startMs += sixteenth.lengthMs;
    }
    row.bars.push_back(onsets);
  }
  // Without onsets the level stays 0, which avoids a division by zero.
  if (row.tally.count > 0) row.tally.level = levelSum / row.tally.count * kSampleToUnit;
  return row;
}

// A sixteenth looks at one listed onset and drops at most one that is already past, so a cluster of
// onsets can hide the next one. The stored analyses count them this way.
template <typename LevelIn>
OnsetRow fillRowFromList(const BarGrid& bars, double durationMs,
                         const std::vector<double>& onsetsMs, LevelIn levelIn) {
  // `next` persists from one sixteenth to the next, so it relies on a rising list and on fillRow
  // visiting in order. With steps of 125 ms from 0 and onsets at 10, 20 and 130 ms, the first step
  // takes 10, the second only drops 20, and 130 is past when the third looks.
  auto next = onsetsMs.begin();
  return fillRow(bars, durationMs, [&](TimeWindow sixteenth) {
    std::optional<double> level;
    const double endMs = sixteenth.startMs + sixteenth.lengthMs;
    if (next != onsetsMs.end() && sixteenth.startMs <= *next && *next < endMs) {
      level = levelIn(sixteenth);
      ++next;
    }
    if (next != onsetsMs.end() && *next < sixteenth.startMs) ++next;
    return level;
  });
}

// A spectral onset is known only roughly, so its level may lie in the sixteenth before.
OnsetRow fillSpectralRow(const BarGrid& bars, const std::vector<double>& onsetsMs,
                         const WavePeakObj& peaks) {
  return fillRowFromList(bars, peaks.signal()->lengthMs(), onsetsMs, [&](TimeWindow sixteenth) {
    return peaks.FindPeakIn({sixteenth.startMs - sixteenth.lengthMs, 2 * sixteenth.lengthMs}).value;
  });
}

}  // namespace

OnsetSources::OnsetSources(const SignalObj& signal)
    : signal_(signal),
      filtered_(signal.Clone()),
      lowPeaks_(filtered_, FilterKind::lowPass),
      bandPeaks_(filtered_, FilterKind::bandPass) {
  constexpr double kLowFrameMs = 60.0;
  constexpr double kBandFrameMs = 120.0;
  // Both envelopes are built over the same buffer, so the order matters: the bass envelope must be
  // finished before the next filter overwrites the samples. Each filter reads the unfiltered
  // `signal`, not the other's output.
  filterBass(signal, filtered_);
  lowPeaks_.Configure(kLowFrameMs, WindowType::none, /*overlap=*/0.5);
  filterSnareBand(signal, filtered_);
  bandPeaks_.Configure(kBandFrameMs, WindowType::none, /*overlap=*/0.5);
}

const SpectrumObj& OnsetSources::ComputeShortSpectrum() {
  if (!shortSpectrum_) {
    shortSpectrum_.emplace(signal_, scaledSize(512, signal_.sampleRate()), WindowType::hamming);
    shortSpectrum_->Compute(/*overlap=*/0.5, kHighOnsetBand.hiHz);
  }
  return *shortSpectrum_;
}

const SpectrumObj& OnsetSources::ComputeLongSpectrum() {
  if (!longSpectrum_) {
    // The window is four times as long as the short one, which separates frequencies more finely,
    // as the narrow low band needs, at the cost of coarser timing.
    longSpectrum_.emplace(signal_, scaledSize(2048, signal_.sampleRate()), WindowType::hamming);
    longSpectrum_->Compute(/*overlap=*/0.75, kLowOnsetBand.hiHz);
  }
  return *longSpectrum_;
}

OnsetRow OnsetSources::LowSpectralRow(const BarGrid& bars, double threshold, double floor) {
  // The spectrum is kept, but the onsets are searched anew on each call.
  const auto onsetsMs = findLowSpectralOnsets(ComputeLongSpectrum(), threshold, floor);
  return fillSpectralRow(bars, onsetsMs, lowPeaks_);
}

OnsetRow OnsetSources::LowPeakRow(const BarGrid& bars, double factor) const {
  constexpr double kLowestPeak = 4000.0;
  return fillRow(bars, signal_.lengthMs(), [&](TimeWindow sixteenth) -> std::optional<double> {
    // An onset must be a summit within its own sixteenth, so a level still rising or falling
    // across the step doesn't count.
    const EnvelopePeak peak = lowPeaks_.FindPeakIn(sixteenth, WavePeakObj::kAboveSmoothed, factor);
    const bool isOnset =
        peak.timeMs > 0.0 && peak.shape == EnvelopePeak::Shape::summit && peak.value > kLowestPeak;
    return isOnset ? std::optional(peak.value) : std::nullopt;
  });
}

OnsetRow OnsetSources::HighSpectralRow(const BarGrid& bars, double threshold) {
  // The onsets depend on the threshold but not on the bars, so trying other tempos at one
  // threshold reuses the list. The empty optional differs from any number, which makes the first
  // call search.
  if (highOnsetsThreshold_ != threshold) {
    highOnsets_ = findHighSpectralOnsets(ComputeShortSpectrum(), threshold);
    highOnsetsThreshold_ = threshold;
  }
  return fillSpectralRow(bars, highOnsets_, bandPeaks_);
}

OnsetRow OnsetSources::BandEventRow(const BarGrid& bars, const LobeSettings& lobes) {
  constexpr double kPeakFactor = 1.05;
  // The settings must be in place before the events are detected. Detection runs on every call and
  // replaces the detector's earlier events.
  bandPeaks_.lobeSettings = lobes;
  bandPeaks_.DetectEvents();
  std::vector<double> onsetsMs;
  for (const WaveEvent& event : bandPeaks_.events()) {
    onsetsMs.push_back(event.timeMs + bandPeaks_.stepMs());
  }
  return fillRowFromList(bars, signal_.lengthMs(), onsetsMs, [&](TimeWindow sixteenth) {
    // Only the level is taken from this peak; the listed event alone decides that there is an
    // onset.
    return bandPeaks_.FindPeakIn(sixteenth, WavePeakObj::kAboveSmoothed, kPeakFactor).value;
  });
}

}  // namespace velmora
