/*
 * Runs the analysis of a song as a table of steps, each a method that writes its own part of the
 * song's state, and holds the steps for tempo, style and structure. Steps that need the tempo get
 * it through an accessor that runs the tempo step if it has not run. The style step also needs the
 * rhythm that the tempo step fills in.
 */
#include "analysis/song/song_obj.h"

#include <cstdio>

#include "analysis/analysis_controls.h"
#include "analysis/spectral/scaled_size.h"

namespace velmora {

std::span<const SongObj::Step> SongObj::Steps() {
  static constexpr Step kSteps[] = {
      {"tempo", &SongObj::DetermineTempo},
      {"bar peaks", &SongObj::AnalyzeBarPeaks},
      {"style", &SongObj::DetermineStyle},
      {"changes", &SongObj::AnalyzeChanges},
      {"waveform", &SongObj::AnalyzeWaveform},
      {"spectrum", &SongObj::AnalyzeSpectrum},
      {"low band", &SongObj::AnalyzeLowBand},
      {"segments", &SongObj::AnalyzeSegments},
      {"segment groups", &SongObj::AnalyzeSegmentGroups},
      {"peak tracks", &SongObj::AnalyzePeakTracks},
      {"LPC", &SongObj::AnalyzeLpc},
      {"intervals", &SongObj::AnalyzeIntervals},
      {"notes", &SongObj::AnalyzeNotes},
      {"residual", &SongObj::AnalyzeResidual, /*feedsVector=*/false},
  };
  return kSteps;
}

SongObj::SongObj(SignalObj signal, std::optional<TempoRecord> storedTempo)
    : SignalObj(std::move(signal)), storedTempo_(storedTempo) {}

void SongObj::PrepareForAnalysis() {
  constexpr double kSilenceLevel = 2.2;
  PrepareDecoded(kAnalysisRate, kSilenceLevel);
}

void SongObj::Analyze(Scope scope) {
  for (const Step& step : Steps()) {
    // With the analysisVector scope this skips just the residual step, the one entry marked as not
    // feeding the vector.
    if (step.feedsVector || scope == Scope::everything) (this->*step.run)();
    if (analysisStopRequested) return;
  }
}

bool SongObj::Load() {
  std::fputs("Calling obsolete method: SongObj::Load\n", stdout);
  return false;
}

int SongObj::Scaled(int size) const { return scaledSize(size, sampleRate()); }

const TempoObj& SongObj::DeterminedTempo() {
  if (!tempoDetermined_) DetermineTempo();
  return tempo_;
}

void SongObj::DetermineTempo() {
  tempo_.Setup(*this);
  // A stored record wins over a search, and the fallback applies only when the search reports
  // failure.
  if (storedTempo_) {
    tempo_.SetResults(*storedTempo_);
  } else if (!tempo_.Search()) {
    tempo_.Fallback();
  }
  if (!tempo_.noRhythm()) {
    rhythm_.Reset();
    rhythm_.keepPatterns = true;
    rhythm_.buildClusters = true;
    // The rhythm is filled before Release ends the tempo's work. For a song without rhythm
    // `rhythm_` stays untouched.
    tempo_.FillRhythm(rhythm_, FillMode::chosenSources);
  }
  tempo_.Release();
  // Set last, so that a tempo step that throws counts as not run and the next call starts it
  // again.
  tempoDetermined_ = true;
}

void SongObj::DetermineStyle() {
  if (DeterminedTempo().noRhythm()) return;
  style_.Init();
  style_.DetermineFromRhythm(rhythm_);
}

void SongObj::AnalyzeChanges() { results_.repeats = findRepeats(*this, DeterminedTempo().tempo()); }

void SongObj::AnalyzeSegments() { results_.sections = findSections(*this); }

void SongObj::AnalyzeSegmentGroups() { results_.changeGroups = findChangeGroups(*this); }

}  // namespace velmora
