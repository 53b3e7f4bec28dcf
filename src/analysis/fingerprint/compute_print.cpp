/*
 * Reduces a song to a compact fingerprint: singular vectors of its spectrum, and four semitones
 * ranked by sustained tonal energy. The song is prepared in place first, because both halves read
 * the same prepared samples. Each half is passed as a function to the excerpt helper, which
 * decides how much of the signal it hears. The semitone half can also run alone on a signal that
 * is already prepared.
 */
#include "analysis/fingerprint/compute_print.h"

#include <algorithm>

#include "analysis/fingerprint/singular_vectors.h"
#include "analysis/spectral/semitone.h"
#include "analysis/spectral/spectrum_obj.h"

namespace velmora {
namespace {

constexpr int kPrintRate = 44100;
constexpr double kPrintSilenceLevel = 50.0;
constexpr int kPrintFrameSize = 8192;
constexpr double kPrintTopHz = 8000.0;

// Of a signal longer than wholeUpToMs only one stretch is heard.
struct Excerpt {
  double wholeUpToMs;
  double startMs;
  double lengthMs;
};

constexpr Excerpt kPrintExcerpt{130000.0, 10000.0, 120000.0};
constexpr Excerpt kKeyExcerpt{40000.0, 0.0, 30000.0};

constexpr double kKeyOverlap = 0.8;
constexpr float kKeyPeakThreshold = 0.005F;
constexpr float kKeyLinkTolerance = 0.03F;
constexpr FrequencyBand kKeyBand{50.0, 1500.0};
constexpr double kKeyScorePerMs = 0.0001;

// Both returns must deduce the same type, since the return type is auto. A signal exactly at the
// limit is still used whole.
template <typename Use>
auto withExcerpt(const SignalObj& signal, const Excerpt& excerpt, Use use) {
  if (signal.lengthMs() <= excerpt.wholeUpToMs) return use(signal);
  return use(signal.SubSignal(excerpt.startMs, excerpt.lengthMs));
}

std::optional<AcousticPrint> printOf(const SignalObj& signal) {
  SpectrumObj spectrum(signal, kPrintFrameSize, WindowType::hamming);
  spectrum.Compute(0.0, kPrintTopHz);
  spectrum.ReSample(kPrintBands, /*lowRange=*/true);
  // The decomposition needs at least as many frames as bands, so 39 frames give no print and 40
  // do.
  if (spectrum.frameCount() < kPrintBands) return std::nullopt;

  AcousticPrint print;
  // The window spans every frame, so there is just one window, starting at frame 0. The 7 vectors
  // of 40 bands fill the 280 values exactly.
  std::ranges::copy(svdWindowFeatures(spectrum, spectrum.frameCount(), kPrintRows),
                    print.values.begin());
  // The key excerpt is cut from the signal given here, which may already be an excerpt: a 200 s
  // song yields keys from its seconds 10 to 40, a 100 s song from 0 to 30.
  print.keys = computePitchKeys(signal);
  return print;
}

using SemitoneScores = std::array<double, kSemitoneCount>;

SemitoneScores scoreSemitones(const SignalObj& signal) {
  SpectrumObj spectrum(signal, kPrintFrameSize, WindowType::hamming);
  const PeakTrackObj tracker(spectrum.PickPeaks(kKeyOverlap, kKeyPeakThreshold), kKeyLinkTolerance);

  SemitoneScores scores{};
  for (const PeakTrack& track : tracker.tracks()) {
    if (!track.sustained() || !kKeyBand.Encloses(track.meanFreq)) continue;
    // Tracks on the same semitone add up. One of 2000 ms adds 0.2 plus its mean level.
    scores[freqToSemitone(track.meanFreq)] += kKeyScorePerMs * track.durationMs + track.meanLevel;
  }
  return scores;
}

}  // namespace

std::optional<AcousticPrint> computePrint(SignalObj& song) {
  song.PrepareDecoded(kPrintRate, kPrintSilenceLevel);
  return withExcerpt(song, kPrintExcerpt, printOf);
}

PitchKeys computePitchKeys(const SignalObj& signal) {
  SemitoneScores scores = withExcerpt(signal, kKeyExcerpt, scoreSemitones);
  PitchKeys keys{};
  for (int& key : keys) {
    // The lowest semitone wins a tie, so 0 stands where nothing is left.
    key = static_cast<int>(std::ranges::max_element(scores) - scores.begin());
    // Clearing the winner lets the next pass find the runner-up.
    scores[key] = 0.0;
  }
  return keys;
}

}  // namespace velmora
