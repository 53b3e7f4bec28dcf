/*
 * Holds the state of a tempo analysis and the work around its search. Fill turns the current bars
 * and source settings into onsets and leaves their tallies in the state, from which BarStatistics
 * and the levels are read. Fallback replaces the bars with an estimate from the waveform when the
 * search has given up. The two second opinions build analysers of their own and leave the state
 * alone.
 */
#include "analysis/tempo/tempo_obj.h"

#include "analysis/spectral/lpc_obj.h"
#include "analysis/spectral/scaled_size.h"
#include "analysis/tempo/beat_tracker.h"
#include "analysis/tempo/interval_tempo.h"

namespace velmora {

void TempoObj::Setup(const SignalObj& signal) {
  signal_ = &signal;
  durationMs_ = signal.lengthMs();
  sources_.emplace(signal);
  state_ = {};
  // A fresh grid says 120, so 0 is set to mean that there is no tempo yet; FillRhythm then adds
  // nothing.
  bars().tempo = 0.0;
}

// A mode that names one source fills only its row, and the tally of the other row keeps its
// earlier value.
std::vector<BarOnsets> TempoObj::Fill(FillMode mode) {
  const SourceSettings& set = settings();
  const bool both = mode == FillMode::chosenSources;
  std::vector<BarOnsets> onsets;
  const auto take = [&](const OnsetRow& row, std::uint32_t BarOnsets::*bits, OnsetTally& tally) {
    // When both rows are filled they share the same bars, so the second resize keeps the entries
    // of the first.
    onsets.resize(row.bars.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) onsets[i].*bits = row.bars[i];
    tally = row.tally;
  };
  const auto takeLow = [&](const OnsetRow& row) { take(row, &BarOnsets::low, state_.low); };
  const auto takeHigh = [&](const OnsetRow& row) { take(row, &BarOnsets::high, state_.high); };

  if (mode == FillMode::lowSpectral || (both && set.useLowSpectral)) {
    takeLow(sources_->LowSpectralRow(bars(), set.lowThreshold, set.lowFloor));
  } else if (mode == FillMode::lowPeaks || both) {
    takeLow(sources_->LowPeakRow(bars(), set.lowFactor));
  }
  if (mode == FillMode::highSpectral || (both && set.useHighSpectral)) {
    takeHigh(sources_->HighSpectralRow(bars(), set.highThreshold));
  } else if (mode == FillMode::bandEvents || both) {
    takeHigh(sources_->BandEventRow(bars(), set.lobes));
  }
  return onsets;
}

void TempoObj::FillRhythm(RhythmObj& rhythm, FillMode mode) {
  if (tempo() <= 0.0) return;
  int barsBefore = 0;
  for (const BarOnsets& onsets : Fill(mode)) {
    ProfileStats pattern = onsets.ToPattern();
    pattern.barLengthMs = bars().BarMs();
    // The start is computed from the bar's index, so rounding doesn't add up. With a phase of 150
    // ms and bars of 2000 ms, the third bar starts at 4150 ms and gets id 3.
    pattern.barStartMs = bars().phaseMs + barsBefore * pattern.barLengthMs;
    pattern.SetId(++barsBefore);
    rhythm.AddPattern(pattern);
  }
}

OnsetRates TempoObj::BarStatistics() const {
  // A song shorter than one bar has no whole bars, and its rates per bar are 0.
  const int barCount = state_.record.bars.WholeBarsIn(durationMs_);
  const auto perBar = [&](double count) { return barCount > 0 ? count / barCount : 0.0; };
  const auto perSecond = [&](double count) {
    return durationMs_ > 0.0 ? count * 1000.0 / durationMs_ : 0.0;
  };
  return {perBar(state_.high.count), perBar(state_.low.count), perSecond(state_.high.count),
          perSecond(state_.low.count)};
}

// Leaves the bars as they are when the onsets give no tempo.
void TempoObj::IntervalTempo(WavePeakObj& peaks, const OnsetSettings& onsets) {
  peaks.onsetSettings = onsets;
  peaks.DetectEvents();
  bars() = barGridOfIntervals(peaks).value_or(bars());
}

void TempoObj::Fallback() {
  constexpr double kFrameMs = 30.0;
  constexpr int kConvincingGridScore = 600;
  constexpr OnsetSettings kFaintOnsets = {
      .onsetRatio = 1.5, .keepFraction = 0.3, .onsetWindowMs = 16};
  constexpr double kLeastPeakRateAt100Bpm = 1.45;

  WavePeakObj peaks(*signal_);
  peaks.Configure(kFrameMs, WindowType::triangle, /*overlap=*/0.5);
  const TrackedTempo tracked = BeatTracker(peaks).TrackTempo();
  bars() = tracked.bars;
  // One unbroken run of 8 bars scores 639 and is enough; one of 7 scores 489 and is not.
  if (tracked.gridScore < kConvincingGridScore) IntervalTempo(peaks, kFaintOnsets);

  // The rate is scaled to 100 beats per minute, using the peak rate that Search measured. At 150
  // with 2 peaks per second it is 1.33, so the tempo drops to 75. A tempo of 70 would stay, since
  // 35 is below the slowest allowed.
  const bool tooFewPeaks = peakRate_ * 100.0 / tempo() < kLeastPeakRateAt100Bpm;
  if (tooFewPeaks && tempo() / 2 >= kMinTempo) bars().tempo /= 2;
  state_.record.noRhythm = true;
}

double TempoObj::TempoFromPeaks(double frameMs, WindowType window, double overlap) const {
  WavePeakObj peaks(*signal_);
  peaks.Configure(frameMs, window, overlap);
  return BeatTracker(peaks).TrackTempo().bars.tempo;
}

std::optional<double> TempoObj::TempoFromNotes() const {
  constexpr double kShortestNoteMs = 100.0;
  constexpr FrequencyBand kMelodyBand = {80.0, 1500.0};

  LpcObj lpc;
  lpc.SetSignal(*signal_);
  lpc.SetWindowLength(scaledSize(1024, signal_->sampleRate()));
  lpc.Compute(/*overlap=*/0.75);
  const PeakTrackObj tracker =
      lpc.BuildPeakTracks(/*levelThreshold=*/0.008F, /*linkTolerance=*/0.04F);

  std::vector<WaveEvent> starts;
  for (const PeakTrack& note : tracker.NoteEvents(kShortestNoteMs, kMelodyBand)) {
    // Only the times matter to the interval clusters; the level just completes the event.
    starts.push_back({note.time, note.level});
  }
  return tempoOfIntervals(starts);
}

}  // namespace velmora
