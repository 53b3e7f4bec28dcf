#pragma once

#include "analysis/song/song_obj.h"

namespace velmora {

// The catalogue of single numbers that can be read from an analysed song.
enum class SongFeature {
  tempo = 0,
  meanEnvelopePercent = 1,
  envelopeRange = 2,
  lowPerSecond = 5,
  highPerSecond = 6,
  barLowestLevelDb = 7,
  barLevelSteps = 8,
  fadeOutFrames = 9,
  eventRate = 10,
  presenceShare = 11,
  lowBandLevelDb = 13,
  segmentMaxShare = 14,
  segmentLoudFraction = 15,
  broadbandShare = 16,
  sideLevel = 17,
  gain = 18,
  changeGroupScore = 19,
  bandChangeScore = 20,
  levelDeviation = 21,
  bandActivityMean = 24,
  repeatCoverage = 25,
  lowLevel = 27,
  intervalMean = 28,
  envelopeDeviationShare = 29,
  medianEnvelopeShare = 30,
  meanLevel = 33,
  maxLevel = 34,
  percentAboveMean = 35,
  highLevel = 37,
  loudBandActivity = 38,
  peaksPerSecond = 39,
  tracksPerSecond = 40,
  meanTrackMs = 41,
  harmonicShare = 42,
  meanTrackSpan = 43,
  bestStyleScore = 45,
  secondStyleScore = 47,
  trimmedSilenceMs = 48,
  shortGlides = 50,
  longGlides = 51,
  glideChords = 52,
  peakRate = 54,
  pitchPairScore = 55,
  triadScore = 56,
};

// 0 for a number that the catalogue does not have.
double featureValue(const SongObj& song, SongFeature feature);

}  // namespace velmora
