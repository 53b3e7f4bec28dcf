/*
 * Condenses a song into a fixed array of 16-bit values and converts such values back to the
 * features' own units. computeAnalysis takes over the decoded signal, has it prepared and
 * analysed, and passes the song to analysisVectorOf, which maps each feature by its row of the
 * table. measuredValue reverses the mapping with the same row. Changing a row's place, offset or
 * scale therefore changes the meaning of vectors computed before.
 */
#include "analysis/song/analysis_vector.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_controls.h"
#include "analysis/song/song_features.h"

namespace velmora {
namespace {

// (feature + offset) * scale takes the feature's usual range to -32767..32767.
struct ValueDefinition {
  SongFeature feature;
  // Minus the middle of the usual range.
  double offset;
  // 32767 divided by half the width of that range. For tempo, 32767 / 382.59 is about 85.6, so the
  // range runs from about 24.9 to 196.2.
  double scale;
};

// A row's index is its value's index in the vector. Too few rows would still compile, leaving
// entries with scale 0, by which measuredValue would divide.
constexpr std::array<ValueDefinition, std::tuple_size_v<AnalysisVector>> kValueDefinitions = {{
    {SongFeature::sideLevel, -11913.0, 2.75052463695123},
    {SongFeature::meanTrackMs, -1643.0394999999999, 25.769934499679717},
    {SongFeature::bandChangeScore, -655.745, 49.96911909355009},
    {SongFeature::changeGroupScore, -2918.44, 11.227573635229781},
    {SongFeature::tempo, -110.55175, 382.5898108768437},
    {SongFeature::barLowestLevelDb, -41.80955, 783.7204657787515},
    {SongFeature::repeatCoverage, -49.9091, 656.5335780448856},
    {SongFeature::pitchPairScore, -528.095, 62.0475482630966},
    {SongFeature::shortGlides, -283.5, 115.58024691358024},
    {SongFeature::peaksPerSecond, -54.91131, 627.0153346744819},
    {SongFeature::meanTrackSpan, -145.051, 225.89985591274797},
    {SongFeature::lowBandLevelDb, 37.645799999999994, 1196.7057448595745},
    {SongFeature::eventRate, -26.44475, 1239.0739182635496},
    {SongFeature::percentAboveMean, -22.839850000000002, 1631.444909420876},
    {SongFeature::fadeOutFrames, -17.5, 1872.4},
    {SongFeature::longGlides, -43.5, 753.264367816092},
    {SongFeature::tracksPerSecond, -9.7939361, 3354.15965494913},
    {SongFeature::triadScore, -18.53566, 1223.5102762615782},
    {SongFeature::lowPerSecond, -2.52493, 12977.389472183388},
    {SongFeature::peakRate, -3.75151, 8734.349635213553},
    {SongFeature::highPerSecond, -3.14045, 10433.855020777279},
    {SongFeature::barLevelSteps, -7.72275, 4242.918649444822},
    {SongFeature::glideChords, -3.5, 9362.000000000002},
    {SongFeature::broadbandShare, -0.4716449, 71344.26246641211},
    {SongFeature::intervalMean, -0.3408635, 96129.38903696055},
    {SongFeature::medianEnvelopeShare, -0.4139287231184951, 80712.17472436745},
    {SongFeature::lowLevel, -0.3210585, 102059.28203115633},
    {SongFeature::loudBandActivity, -0.44466031486499996, 73689.9581649155},
    {SongFeature::maxLevel, -0.532917, 67734.98045490158},
    {SongFeature::harmonicShare, -0.3947955, 82997.39991970526},
    {SongFeature::envelopeDeviationShare, -0.1909794207741942, 198755.87357903857},
    {SongFeature::highLevel, -0.137091, 239016.4197503848},
    {SongFeature::meanLevel, -0.0059133265, 5656335.2136860285},
    {SongFeature::bestStyleScore, -0.487013, 67281.57153915809},
    {SongFeature::secondStyleScore, -0.1509435, 217081.22575665728},
}};

std::int16_t truncateToValue(double scaled) {
  // Clamping would let a NaN through, and converting that to an integer is undefined. The 0 reads
  // back as the middle of the feature's range.
  if (std::isnan(scaled)) return 0;
  // Drops the fraction towards zero and holds features outside their usual range at the limits.
  return static_cast<std::int16_t>(std::clamp<double>(scaled, INT16_MIN, INT16_MAX));
}

}  // namespace

AnalysisVector analysisVectorOf(const SongObj& song) {
  AnalysisVector values{};
  std::ranges::transform(kValueDefinitions, values.begin(), [&](const ValueDefinition& value) {
    return truncateToValue((featureValue(song, value.feature) + value.offset) * value.scale);
  });
  return values;
}

// Accurate to about one step, 1 / scale: a tempo of 120 is kept as 3614 and comes back as about
// 119.998. A clamped value comes back as roughly the edge of the range. The index is not checked.
double measuredValue(const AnalysisVector& values, std::size_t index) {
  return values[index] / kValueDefinitions[index].scale - kValueDefinitions[index].offset;
}

std::optional<AnalysisVector> computeAnalysis(SignalObj decoded) {
  SongObj song(std::move(decoded));
  song.PrepareForAnalysis();
  song.Analyze(SongObj::Scope::analysisVector);
  // Read after the analysis, so a stop requested during it gives no vector instead of one from
  // unfinished work. Exceptions are not caught here, which keeps failures apart from this empty
  // result.
  if (analysisStopRequested) return std::nullopt;
  return analysisVectorOf(song);
}

}  // namespace velmora
