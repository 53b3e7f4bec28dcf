#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "analysis/rhythm/style_obj.h"
#include "analysis/song/song_results.h"
#include "analysis/tempo/tempo_obj.h"

namespace velmora {

// One song under analysis: its samples, and what fourteen steps measure in them. The signal must be
// prepared at `kAnalysisRate` before any step. Each step can run on its own, and holds its working
// data only while it runs. The steps throw what the analysers throw: KestravError, QuickShutdown.
class SongObj : public SignalObj {
 public:
  struct Step {
    std::string_view name;
    void (SongObj::*run)();
    bool feedsVector = true;  // Some analysis value needs it.
  };
  enum class Scope { everything, analysisVector };

  // In the order in which Analyze runs them.
  static std::span<const Step> Steps();

  // With a stored tempo record the tempo step takes that in place of a search.
  explicit SongObj(SignalObj signal, std::optional<TempoRecord> storedTempo = std::nullopt);
  SongObj(SongObj&&) = delete;

  // Prepares a freshly decoded signal for the steps.
  void PrepareForAnalysis();
  // Returns early, leaving the remaining results 0, when it finds `analysisStopRequested` set after
  // a step.
  void Analyze(Scope scope = Scope::everything);

  // The other three run the tempo step first if it has not run.
  void DetermineTempo();
  void AnalyzeBarPeaks();
  void DetermineStyle();
  void AnalyzeChanges();

  void AnalyzeWaveform();
  void AnalyzeSpectrum();
  void AnalyzeLowBand();
  void AnalyzeSegments();
  void AnalyzeSegmentGroups();
  void AnalyzePeakTracks();
  void AnalyzeLpc();
  void AnalyzeIntervals();
  void AnalyzeNotes();
  void AnalyzeResidual();

  // A measuring aid: the levels of the song's spectrum in each range of sample positions.
  std::vector<SegmentLevels> SegmentSpectrumStats(std::span<const Range> sampleRanges) const;
  // Obsolete, as the file-type handlers load songs: says so on standard output and fails.
  static bool Load();

  const TempoObj& tempo() const { return tempo_; }
  const RhythmObj& rhythm() const { return rhythm_; }
  const StyleObj& style() const { return style_; }
  const SongResults& results() const { return results_; }

 private:
  const TempoObj& DeterminedTempo();
  int Scaled(int size) const;

  std::optional<TempoRecord> storedTempo_;
  bool tempoDetermined_ = false;
  TempoObj tempo_;
  RhythmObj rhythm_;
  StyleObj style_;
  SongResults results_;
};

}  // namespace velmora
