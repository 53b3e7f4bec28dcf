#include "analysis/structure/repeats.h"

#include <cmath>
#include <optional>
#include <span>

#include "analysis/analysis_controls.h"
#include "analysis/envelope/wave_peak_obj.h"
#include "analysis/spectral/scaled_size.h"
#include "analysis/spectral/spectrum_obj.h"

namespace velmora {
namespace {

constexpr FrequencyBand kComparedBand = {50.0, 6000.0};
constexpr double kBarMsAtOneBpm = 240000.0;
constexpr int kLongestPeriodBars = 8;
constexpr int kFramesBetweenTries = 5;

// Louder music differs more from its own repetition, so the thresholds grow with the envelope.
struct LevelThreshold {
  double belowLevel;
  double threshold;
};

std::optional<double> thresholdAt(std::span<const LevelThreshold> table, double level) {
  for (const LevelThreshold& row : table) {
    if (level < row.belowLevel) return row.threshold;
  }
  return std::nullopt;
}

double similarFrameThreshold(double level) {
  static constexpr LevelThreshold kTable[] = {
      {1100, 0.00035}, {2500, 0.0005}, {3200, 0.0007}, {4000, 0.001}};
  return thresholdAt(kTable, level).value_or((level - 4000.0) * 4.0e-7 + 0.0012);
}

double steadyThreshold(double level) {
  static constexpr LevelThreshold kTable[] = {
      {500, 0.000096},  {620, 0.000128}, {720, 0.000224}, {820, 0.00032},  {920, 0.000384},
      {1100, 0.000432}, {2000, 0.00064}, {2500, 0.00072}, {4350, 0.00088}, {5000, 0.00096},
      {5500, 0.00112},  {6000, 0.00128}, {7000, 0.00144}};
  return thresholdAt(kTable, level).value_or(0.0016);
}

class RepeatFinder {
 public:
  RepeatFinder(const SignalObj& song, double bpm)
      : spectrum_(song, scaledSize(2048, song.sampleRate()), WindowType::hamming), loudness_(song) {
    constexpr double kSlowestFollowedBpm = 50.0;
    spectrum_.Compute(bpm > kSlowestFollowedBpm ? spectrum_.OverlapForTempo(bpm) : 0.5,
                      kComparedBand.hiHz);
    const double frameMs = spectrum_.frameSize() * 1000.0 / song.sampleRate();
    loudness_.Configure(frameMs, WindowType::none, /*overlap=*/0.0);

    stepMs_ = spectrum_.stepMs();
    firstFrame_ = static_cast<int>(std::round(song.FirstAbove(0) / stepMs_));
    longestPeriod_ = static_cast<int>(kLongestPeriodBars * kBarMsAtOneBpm / bpm / stepMs_);
    shortestPeriodMs_ = kBarMsAtOneBpm / bpm - 2 * frameMs;
  }

  RepeatResults Find() const {
    RepeatResults results;
    int coveredFrames = 0;
    int frame = firstFrame_;
    // Where the search for a similar frame goes on, if not a bar ahead. It stays on a match that
    // was too near while `frame` moves on: stored analyses rely on it.
    int resumeAt = 0;
    while (frame < spectrum_.frameCount()) {
      throwIfQuickShutdown();
      // Once caught up, every frame finds itself or an earlier one, which is too near again.
      if (resumeAt > 0 && resumeAt <= frame) break;

      resumeAt = FindSimilar(frame, resumeAt);
      if (resumeAt == 0 || resumeAt * stepMs_ - frame * stepMs_ < shortestPeriodMs_) {
        frame += kFramesBetweenTries;
        continue;
      }
      const int period = resumeAt - frame;
      if (const int occurrences = CountOccurrences(frame, period); occurrences > 0) {
        const double periodMs = period * stepMs_;
        results.segments.push_back(
            {{frame * stepMs_, occurrences * periodMs}, occurrences, periodMs});
        results.repeatOccurrences += occurrences;
        coveredFrames += occurrences * period;
        frame += occurrences * period;
        resumeAt = 0;
      } else if (period < longestPeriod_) {
        ++resumeAt;
      } else {
        frame += kFramesBetweenTries;
        resumeAt = 0;
      }
    }
    if (coveredFrames > 0) results.repeatCoverage = coveredFrames * 100.0 / spectrum_.frameCount();
    return results;
  }

 private:
  // 0 when there is none.
  int FindSimilar(int frame, int resumeAt) const {
    const int from =
        resumeAt > 0 ? resumeAt : static_cast<int>(frame + shortestPeriodMs_ / stepMs_ - 2.0);
    const double threshold = similarFrameThreshold(loudness_.GetValueAt(frame * stepMs_, 0));
    return spectrum_.FindSimilarFrame(frame, from, longestPeriod_, threshold, kComparedBand)
        .value_or(0);
  }

  // How often the `period` frames from `frame` on are played in a row; 0 unless at least twice.
  int CountOccurrences(int frame, int period) const {
    int repetitions = 0;
    for (; frame < spectrum_.frameCount(); frame += period) {
      const double level = loudness_.MeanEnvelope({frame * stepMs_, period * stepMs_});
      if (!spectrum_.IsSteady(frame, period, steadyThreshold(level), kComparedBand)) break;
      ++repetitions;
    }
    return repetitions > 0 ? repetitions + 1 : 0;
  }

  SpectrumObj spectrum_;
  WavePeakObj loudness_;
  double stepMs_;
  int firstFrame_;
  int longestPeriod_;        // In frames.
  double shortestPeriodMs_;  // A bar less two frames.
};

}  // namespace

RepeatResults findRepeats(const SignalObj& song, double bpm) {
  return RepeatFinder(song, bpm).Find();
}

}  // namespace velmora
