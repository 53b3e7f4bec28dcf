// The steps of the song analysis that follow the peaks of a spectrum.

#include <algorithm>

#include "analysis/song/glides.h"
#include "analysis/song/pitch_scores.h"
#include "analysis/song/song_obj.h"

namespace velmora {

// Both glide counts come from one set of tracks. The lower limits are exclusive and the upper ones
// inclusive: a track of 400 ms is short, one of 800 ms is neither short nor long.
void SongObj::AnalyzePeakTracks() {
  constexpr FrequencyBand kVoiceBand = {200.0, 1700.0};

  SpectrumObj spectrum(*this, Scaled(1024), WindowType::hamming);
  const PeakTrackObj tracker(spectrum.PickPeaks(/*overlap=*/0.5, /*levelThreshold=*/0.0075F),
                             /*linkTolerance=*/0.043F);

  const auto shortGlides =
      collectTrackNotes(tracker.tracks(), kVoiceBand, /*minMs=*/100, /*maxMs=*/400);
  const auto longGlides =
      collectTrackNotes(tracker.tracks(), kVoiceBand, /*minMs=*/800, /*maxMs=*/4000);
  results_.shortGlides = static_cast<int>(shortGlides.size());
  results_.longGlides = static_cast<int>(longGlides.size());
  results_.glideChords = countChords(longGlides);
}

void SongObj::AnalyzeNotes() {
  constexpr float kTriadLevel = 0.007F;
  constexpr float kPitchPairLevel = 0.008F;
  constexpr float kLinkTolerance = 0.04F;

  SpectrumObj spectrum(*this, Scaled(4096), WindowType::hamming);
  // Peaks are picked once, at the lower of the two levels, and filtered for each score, which
  // saves a second pass over the spectrum. A peak at 0.0075 counts for the triads but not for the
  // pitch pair.
  const FramePeaks peaks =
      spectrum.PickPeaks(/*overlap=*/0.5, std::min(kTriadLevel, kPitchPairLevel));
  const auto scoreTracksAbove = [&](float level, auto score) {
    // Tracks are linked anew for each level, because leaving out weak peaks can change where a
    // track starts and ends.
    const PeakTrackObj tracker(peaks.Above(level), kLinkTolerance);
    return score(tracker.tracks(), spectrum.stepMs(), lengthMs());
  };
  results_.triadScore = scoreTracksAbove(kTriadLevel, triadScoreOf);
  results_.pitchPairScore = scoreTracksAbove(kPitchPairLevel, pitchPairScoreOf);
}

}  // namespace velmora
