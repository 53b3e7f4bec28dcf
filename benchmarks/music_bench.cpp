// Whether prints and analyses of real music are what they should be. Too long for the tests.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/fingerprint/compute_print.h"
#include "analysis/song/analysis_vector.h"
#include "benchmarks/music_files.h"
#include "benchmarks/support/bars.h"
#include "library/collection/statistics.h"
#include "library/records/fingerprint.h"

namespace velmora::bench {
namespace {

using Tracks = std::vector<std::filesystem::path>;

// A directory is listed in no particular order; sorting makes the report and the pairs in it come
// out alike on each run.
Tracks listTracks() {
  const std::filesystem::directory_iterator folder(musicFolder() / "tracks");
  Tracks tracks(begin(folder), end(folder));
  std::ranges::sort(tracks);
  return tracks;
}

// None for a jingle too short to have one.
std::optional<Fingerprint> fingerprintOf(const std::filesystem::path& file) {
  SignalObj signal = decodeWave(file, getPrintMaxMs());
  const auto print = computePrint(signal);
  if (!print) return std::nullopt;
  Fingerprint fingerprint;
  fingerprint.setFromDoubles(print->values, print->keys);
  return fingerprint;
}

// Each track must match its own MP3 and none of the tracks before it. A track without a print is
// skipped and counts neither for nor against the shares.
void checkPrints(Bars& bars, const Tracks& tracks) {
  std::vector<std::pair<std::string, Fingerprint>> prints;
  double recognised = 0;
  double confused = 0;
  for (const auto& track : tracks) {
    const std::string name = track.stem().string();
    const auto print = fingerprintOf(track);
    if (!print) continue;
    // The encoded copy goes by the same file name in the "mp3" folder. Once the original has a
    // print its copy must have one too: value() throws otherwise and ends the run.
    const Fingerprint encoded = fingerprintOf(musicFolder() / "mp3" / track.filename()).value();
    if (print->isSameRecording(encoded)) {
      ++recognised;
    } else {
      bars.figure("  " + name + " misses its MP3", print->distancePercent(encoded), "% apart");
    }
    // `prints` holds only the tracks already done, so each pair is compared once: four tracks make
    // 0 + 1 + 2 + 3 = 6 comparisons.
    for (const auto& [otherName, other] : prints) {
      if (!print->isSameRecording(other)) continue;
      ++confused;
      bars.figure("  " + name + " matches " + otherName, print->distancePercent(other), "% apart");
    }
    // Added after the loop above, or the track would be found to match itself.
    prints.emplace_back(name, *print);
  }
  const auto count = static_cast<double>(prints.size());
  bars.figure("tracks with a print", count, "");
  // Of 40 prints 38 must match. Without a single print the share is 0 / 0, which is not a number
  // and misses the bar.
  bars.atLeast("share that match their 128 kbit/s MP3", recognised / count, 0.95);
  bars.atMost("pairs of different pieces that match", confused, 0);
}

// Averages each value over all tracks and compares it with the built-in statistics. Unlike in
// checkPrints, a track that cannot be analysed ends the run, since value() throws.
void checkValues(Bars& bars, const Tracks& tracks) {
  ProfileValues mean{};
  for (const auto& track : tracks) {
    const AnalysisVector values = computeAnalysis(decodeWave(track, kAnalysisMaxMs)).value();
    for (std::size_t i = 0; i < mean.size(); ++i) {
      mean[i] += values[i] / static_cast<double>(tracks.size());
    }
  }

  const AnalysisStatistics& usual = AnalysisStatistics::builtIn();
  double near = 0;
  for (std::size_t i = 0; i < mean.size(); ++i) {
    // The distance in units of the usual spread, with its sign: a mean of 12 where 10 is usual and
    // the spread is 0.8 gives 2.5, which is too far and gets a line of its own.
    const double spreads = (mean[i] - usual.mean[i]) / usual.spread[i];
    if (std::abs(spreads) <= 2) {
      ++near;
    } else {
      bars.figure("  mean of value " + std::to_string(i), spreads, "spreads off");
    }
  }
  bars.atLeast("values of 35 whose mean is within two built-in spreads", near, 33);
}

}  // namespace

void measure(Bars& bars) {
  const Tracks tracks = listTracks();
  checkPrints(bars, tracks);
  checkValues(bars, tracks);
}

}  // namespace velmora::bench
