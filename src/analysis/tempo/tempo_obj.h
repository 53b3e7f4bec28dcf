#pragma once

#include <optional>
#include <vector>

#include "analysis/rhythm/bar_onsets.h"
#include "analysis/rhythm/rhythm_obj.h"
#include "analysis/tempo/onset_sources.h"

namespace velmora {

// All that is needed to make a song's bar patterns again without a search.
struct TempoRecord {
  BarGrid bars;
  SourceSettings sources;
  bool noRhythm = false;  // The tempo is a guess from the waveform, and there are no patterns.
};

// The onsets that go into the bar patterns: those of one source, or of the chosen one of each row.
enum class FillMode { lowPeaks, lowSpectral, bandEvents, highSpectral, chosenSources };

struct OnsetRates {
  double highPerBar = 0.0;
  double lowPerBar = 0.0;
  double highPerSecond = 0.0;
  double lowPerSecond = 0.0;
};

// Finds a song's tempo, the start of its first bar and the onsets of every bar.
//
// It is a grid search. Two estimators propose tempos; each proposal, and then each setting of the
// onset sources, is judged by cutting the song into bars and scoring how much those repeat.
// The order of calls is Setup, Search (or SetResults), Fallback if that gave up, FillRhythm,
// Release; the results outlast Release.
class TempoObj {
 public:
  // `signal` is mono and stays unchanged until Release.
  void Setup(const SignalObj& signal);
  // False when the song shows too little rhythm.
  bool Search();
  // Takes the tempo from the waveform alone, and sets `noRhythm`.
  void Fallback();
  // Adds one pattern for each bar; nothing while there is no tempo.
  void FillRhythm(RhythmObj& rhythm, FillMode mode);
  void Release() { sources_.reset(); }

  const TempoRecord& GetResults() const { return state_.record; }
  void SetResults(const TempoRecord& record) { state_.record = record; }
  double tempo() const { return state_.record.bars.tempo; }
  bool noRhythm() const { return state_.record.noRhythm; }
  // The winning tempo came from the intervals between onsets, not from the beat tracker.
  bool refinedByIntervals() const { return state_.refinedByIntervals; }
  // Envelope peaks per second, measured by Search.
  double peakRate() const { return peakRate_; }

  // These tell of the onsets that the last filling of each row found.
  double lowLevel() const { return state_.low.level; }
  double highLevel() const { return state_.high.level; }
  OnsetRates BarStatistics() const;

  // Second opinions, which leave the results alone: the beat tracker's tempo over an envelope of
  // the caller's choice, and the tempo of the notes in the signal's linear-prediction envelope.
  double TempoFromPeaks(double frameMs, WindowType window, double overlap) const;
  std::optional<double> TempoFromNotes() const;

 private:
  // What a filling reads and what it leaves behind.
  struct State {
    TempoRecord record;
    OnsetTally low;
    OnsetTally high;
    bool refinedByIntervals = false;
  };
  // The first of the highest-scoring states of a sweep; its default until one scores above 0.
  struct Leader {
    State state;
    int score = 0;
  };

  BarGrid& bars() { return state_.record.bars; }
  SourceSettings& settings() { return state_.record.sources; }

  std::vector<BarOnsets> Fill(FillMode mode);
  void IntervalTempo(WavePeakObj& peaks, const OnsetSettings& onsets);

  // The steps of Search.
  void Try(FillMode mode, Leader& leader);
  void TryTempo(double tempo, int phaseMs, Leader& leader);
  void TryPhasesAround(BarGrid proposal, Leader& leader);
  void MeasurePeakRate(WavePeakObj& peaks);
  bool HasEnoughLowOnsets();
  bool FindTempoByPeaks(WavePeakObj& peaks, Leader& leader);
  void RefineByIntervals(WavePeakObj& peaks, Leader& leader);
  void TuneLowSource();
  void TuneHighSource(int barCount);
  void TuneHighThreshold();
  void RefineByHighOnsets();
  void TuneBandEvents();
  void FoldOctaveByDensity(int barCount);

  const SignalObj* signal_ = nullptr;
  double durationMs_ = 0.0;
  std::optional<OnsetSources> sources_;
  State state_;
  double peakRate_ = 0.0;
};

}  // namespace velmora
