#pragma once

#include "analysis/envelope/wave_peak_obj.h"
#include "analysis/spectral/spectrum_obj.h"
#include "analysis/structure/change_groups.h"
#include "analysis/structure/repeats.h"
#include "analysis/structure/sections.h"

namespace velmora {

// What the steps of a `SongObj` measure besides tempo and style; 0 until the step has run.
struct SongResults {
  // AnalyzeBarPeaks
  double barLowestLevelDb = 0.0;
  double barLevelSteps = 0.0;
  int fadeOutFrames = 0;  // In bars.

  // AnalyzeWaveform
  WaveformSummary waveform;
  float maxEnvelope = 0.0F;

  SpectrumStatistics spectrum;      // AnalyzeSpectrum
  double lowBandLevelDb = 0.0;      // AnalyzeLowBand: below 150 Hz.
  SectionResults sections;          // AnalyzeSegments
  ChangeGroupResults changeGroups;  // AnalyzeSegmentGroups
  RepeatResults repeats;            // AnalyzeChanges
  TrackSummary lpcTracks;           // AnalyzeLpc

  // AnalyzePeakTracks
  int shortGlides = 0;  // Of 100 to 400 ms.
  int longGlides = 0;   // Of 800 to 4000 ms.
  int glideChords = 0;  // Among the long glides.

  // AnalyzeIntervals: how much of the song fits the chord patterns, the minor and the major ones.
  double intervalMean = 0.0;
  double intervalMeanLow = 0.0;
  double intervalMeanHigh = 0.0;

  // AnalyzeNotes
  double triadScore = 0.0;
  double pitchPairScore = 0.0;

  // AnalyzeResidual: of what linear prediction leaves unexplained.
  double residualLevel = 0.0;
  double residualDeviation = 0.0;
  double residualCentroid = 0.0;
  double residualCentroidDeviation = 0.0;
};

}  // namespace velmora
