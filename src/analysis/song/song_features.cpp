/*
 * Reads one number of an analysed song by its catalogue entry, mostly straight from the results of
 * the analysis steps and from the tempo, the rest from the style and the signal itself. Apart from
 * a few ratios, a product and a difference it computes nothing, so the steps behind an entry must
 * have run before it is read. The results of the residual step have no entry here.
 */
#include "analysis/song/song_features.h"

namespace velmora {

double featureValue(const SongObj& song, SongFeature feature) {
  using Feature = SongFeature;
  const TempoObj& tempo = song.tempo();
  const SongResults& results = song.results();
  const SectionResults& sections = results.sections;
  // In single precision, as the fields are: stored analyses hold that rounding.
  const auto ofMaxEnvelope = [&](float level) -> double {
    // A maximum of 0, as before the waveform step has run, gives 0 instead of a division by zero.
    // The quotient is formed in float and only then widened to double.
    return results.maxEnvelope > 0.0F ? level / results.maxEnvelope : 0.0F;
  };

  switch (feature) {
    case Feature::tempo: return tempo.tempo();
    // The factor of 100 goes in before the division: a mean of 0.2 under a maximum of 0.8 gives 20
    // / 0.8 = 25. The two envelope shares further down have no such factor, so 0.2 would give 0.25
    // there.
    case Feature::meanEnvelopePercent: return ofMaxEnvelope(results.waveform.meanEnvelope * 100.0F);
    case Feature::envelopeRange: return results.waveform.envelopeRange;
    case Feature::lowPerSecond: return tempo.BarStatistics().lowPerSecond;
    case Feature::highPerSecond: return tempo.BarStatistics().highPerSecond;
    case Feature::barLowestLevelDb: return results.barLowestLevelDb;
    case Feature::barLevelSteps: return results.barLevelSteps;
    case Feature::fadeOutFrames: return results.fadeOutFrames;
    case Feature::eventRate: return results.waveform.eventRate;
    case Feature::presenceShare: return sections.presenceShare;
    case Feature::lowBandLevelDb: return results.lowBandLevelDb;
    case Feature::segmentMaxShare: return sections.segmentMaxShare;
    case Feature::segmentLoudFraction: return sections.segmentLoudFraction;
    case Feature::broadbandShare: return sections.broadbandShare;
    // A mono song gives 0 without its side level being read.
    case Feature::sideLevel: return song.stereo() ? song.sideLevel() : 0;
    case Feature::gain: return song.gain();
    case Feature::changeGroupScore: return results.changeGroups.changeGroupScore;
    case Feature::bandChangeScore: return results.changeGroups.bandChangeScore;
    case Feature::levelDeviation: return results.spectrum.levelDeviation;
    case Feature::bandActivityMean: return sections.bandActivityMean;
    case Feature::repeatCoverage: return results.repeats.repeatCoverage;
    case Feature::lowLevel: return tempo.lowLevel();
    case Feature::intervalMean: return results.intervalMean;
    case Feature::envelopeDeviationShare: return ofMaxEnvelope(results.waveform.envelopeStdDev);
    case Feature::medianEnvelopeShare: return ofMaxEnvelope(results.waveform.medianEnvelope);
    case Feature::meanLevel: return results.spectrum.meanLevel;
    case Feature::maxLevel: return results.spectrum.maxLevel;
    case Feature::percentAboveMean: return results.spectrum.percentAboveMean;
    case Feature::highLevel: return tempo.highLevel();
    // Both factors come from the segments step: an activity of 0.6 with half of it loud gives 0.3.
    case Feature::loudBandActivity: return sections.bandActivityMean * sections.segmentLoudFraction;
    case Feature::peaksPerSecond: return results.lpcTracks.peaksPerSecond;
    case Feature::tracksPerSecond: return results.lpcTracks.tracksPerSecond;
    case Feature::meanTrackMs: return results.lpcTracks.meanTrackMs;
    case Feature::harmonicShare: return results.lpcTracks.harmonicShare;
    case Feature::meanTrackSpan: return results.lpcTracks.meanTrackSpan;
    // For a song without rhythm the style step returns before it scores anything, so this entry
    // and the next then read a style that the step has not filled in.
    case Feature::bestStyleScore: return song.style().Best().score;
    case Feature::secondStyleScore: return song.style().Second().score;
    // A duration of 200000 ms with a length of 195000 ms gives 5000.
    case Feature::trimmedSilenceMs: return song.durationMs() - song.lengthMs();
    case Feature::shortGlides: return results.shortGlides;
    case Feature::longGlides: return results.longGlides;
    case Feature::glideChords: return results.glideChords;
    case Feature::peakRate: return tempo.peakRate();
    case Feature::pitchPairScore: return results.pitchPairScore;
    case Feature::triadScore: return results.triadScore;
  }
  // Reached when a number without an entry is cast to the enum, such as 3, 4 or 12, which the
  // catalogue skips.
  return 0.0;
}

}  // namespace velmora
