/*
 * Searches for the tempo, phase and source settings under which a song's bars repeat most. Each
 * trial writes its candidate into `state_`, fills the onsets and is kept in a Leader if it scores
 * higher. A sweep leaves its last candidate in `state_`, so the leader's state has to be copied
 * back before the next step builds on it. The tempo is settled first, because the source settings
 * are then judged on its bars. At the end the density of onsets decides whether the tempo moves by
 * an octave.
 */
#include <array>

#include "analysis/rhythm/repetition_score.h"
#include "analysis/tempo/beat_tracker.h"
#include "analysis/tempo/tempo_obj.h"

namespace velmora {
namespace {

// Made by repeated addition: the last bit of a threshold decides what an equal share counts as.
template <std::size_t Count>
constexpr std::array<double, Count> sweep(double first, double step) {
  std::array<double, Count> values = {first};
  for (std::size_t i = 1; i < Count; ++i) values[i] = values[i - 1] + step;
  return values;
}

constexpr auto kPeakFramesMs = sweep<5>(30.0, 30.0);
constexpr std::array kPhaseOffsetsMs = {-30, -20, -10, 0, 10, 20, 30};
constexpr std::array kOnsetWindowsMs = {16, 17, 18, 19, 20};
constexpr auto kLowThresholds = sweep<6>(0.7, 0.05);
constexpr auto kLowFloors = sweep<5>(0.006, 0.001);
constexpr auto kLowFactors = sweep<14>(1.4, 0.05);
constexpr auto kHighThresholds = sweep<19>(0.05, 0.005);
constexpr auto kLobeFactors = sweep<10>(5.2, 0.2);
constexpr auto kLobeRises = sweep<5>(6200.0, 400.0);

}  // namespace

bool TempoObj::Search() {
  WavePeakObj peaks(*signal_);
  // This comes before any early return, because Fallback needs the peak rate when the search gives
  // up.
  MeasurePeakRate(peaks);
  if (!HasEnoughLowOnsets()) return false;

  Leader leader;
  if (!FindTempoByPeaks(peaks, leader)) return false;
  RefineByIntervals(peaks, leader);
  state_ = leader.state;
  // The factor 0.75 in TryTempo can take a proposal below the range: 40 becomes 30, which is
  // doubled to 60 here.
  if (tempo() < kMinTempo) bars().tempo *= 2;

  // Counted once, after the tempo is settled, so that both density checks below use the same
  // number of bars.
  const int barCount = bars().WholeBarsIn(durationMs_);
  TuneLowSource();
  TuneHighSource(barCount);
  FoldOctaveByDensity(barCount);
  return true;
}

// Scores count in whole points, and a tie goes to the earlier candidate.
void TempoObj::Try(FillMode mode, Leader& leader) {
  // Fill must run before `state_` is copied, since it writes the tallies that the leader keeps.
  // Fractions are cut off, so 7.9 doesn't displace 7.2, and a score of 0 never takes the lead.
  const int score = static_cast<int>(repetitionScore(Fill(mode)));
  if (score > leader.score) leader = {state_, score};
}

// An estimator may have taken three beats for a bar.
void TempoObj::TryTempo(double tempo, int phaseMs, Leader& leader) {
  // Three beats of 500 ms taken for a bar of four give 160 beats per minute; 0.75 of that is 120,
  // with the full bar of 2000 ms.
  for (const double factor : {1.0, 0.75}) {
    bars() = {.tempo = factor * tempo, .phaseMs = phaseMs};
    Try(FillMode::lowPeaks, leader);
  }
}

void TempoObj::TryPhasesAround(BarGrid proposal, Leader& leader) {
  // The first bar may start before the song here: a phase of 10 ms is also tried at -20 ms.
  for (const int offsetMs : kPhaseOffsetsMs) {
    TryTempo(proposal.tempo, proposal.phaseMs + offsetMs, leader);
  }
}

void TempoObj::MeasurePeakRate(WavePeakObj& peaks) {
  constexpr double kFrameMs = 30.0;
  constexpr double kPeakFactor = 1.5;
  peaks.Configure(kFrameMs, WindowType::triangle, /*overlap=*/0.5);
  peakRate_ = peaks.CountEnvelopePeaks(kPeakFactor) * 1000.0 / durationMs_;
}

// Counts the high onsets too: for a song without rhythm these counts are the result.
bool TempoObj::HasEnoughLowOnsets() {
  constexpr double kLeastLowPerSecond = 0.4;
  // The grid is a fixed one, since no tempo is known yet. Assigning the whole record also clears
  // `noRhythm` and the settings of an earlier run.
  state_.record = {.bars = {.tempo = 120.0, .phaseMs = 151},
                   .sources = {.lowThreshold = 0.8, .lowFloor = 0.007, .highThreshold = 0.09}};
  Fill(FillMode::lowSpectral);
  Fill(FillMode::highSpectral);
  return BarStatistics().lowPerSecond > kLeastLowPerSecond;
}

// Gives up when the first three envelopes show next to no repetition.
bool TempoObj::FindTempoByPeaks(WavePeakObj& peaks, Leader& leader) {
  constexpr double kPeakFactor = 1.05;
  constexpr int kTrialEnvelopes = 3;
  constexpr int kLeastMeanScore = 2;

  settings().lowFactor = kPeakFactor;
  int envelopes = 0;
  int scoreSum = 0;
  for (const double frameMs : kPeakFramesMs) {
    peaks.Configure(frameMs, WindowType::triangle, /*overlap=*/0.6);
    TryPhasesAround(BeatTracker(peaks).TrackTempo().bars, leader);
    // The leader's score is the best so far, not that of this envelope. Scores of 1, 1 and 3 add
    // up to 5 and end the search, while 2 from the first envelope alone is enough to go on.
    scoreSum += leader.score;
    if (++envelopes == kTrialEnvelopes && scoreSum < kLeastMeanScore * envelopes) return false;
  }
  return true;
}

// The nearby tempos are each offset from the estimate, not summed step by step.
void TempoObj::RefineByIntervals(WavePeakObj& peaks, Leader& leader) {
  constexpr double kFrameMs = 120.0;
  constexpr int kNearbyTempos = 8;
  constexpr double kSlowestOffset = -0.6;
  constexpr double kOffsetStep = 0.2;
  peaks.Configure(kFrameMs, WindowType::none, /*overlap=*/0.5);
  // Set before the trials, so that only a state that wins here carries the flag. If none does, the
  // leader still holds the earlier state without it.
  state_.refinedByIntervals = true;
  for (const int windowMs : kOnsetWindowsMs) {
    IntervalTempo(peaks, {.onsetRatio = 1.8, .keepFraction = 0.7, .onsetWindowMs = windowMs});
    // A copy is needed because each trial overwrites `bars()`.
    const BarGrid proposal = bars();
    TryPhasesAround(proposal, leader);
    for (int k = 0; k < kNearbyTempos; ++k) {
      // A proposal of 120 is tried from 119.4 to 120.8. The phase is read from the leader each
      // time, so a new winner passes its phase on to the next trial.
      const double nearby = proposal.tempo + kSlowestOffset + kOffsetStep * k;
      TryTempo(nearby, leader.state.record.bars.phaseMs, leader);
    }
  }
}

void TempoObj::TuneLowSource() {
  settings().useLowSpectral = true;
  settings().lowThreshold = kLowThresholds.front();
  settings().lowFloor = kLowFloors.front();
  // The tally is cleared so that, if no setting scores, the leader doesn't carry counts from an
  // earlier filling.
  state_.low = {};
  Leader leader = {state_};
  for (const double threshold : kLowThresholds) {
    for (const double floor : kLowFloors) {
      settings().lowThreshold = threshold;
      settings().lowFloor = floor;
      Try(FillMode::lowSpectral, leader);
    }
  }

  state_ = leader.state;
  // The peaks compete with the same leader and must beat the best spectral score, so a tie leaves
  // the spectrum chosen.
  settings().useLowSpectral = false;
  for (const double factor : kLowFactors) {
    settings().lowFactor = factor;
    Try(FillMode::lowPeaks, leader);
  }
  state_ = leader.state;
}

// The spectrum is the better source, if it finds about an onset in every bar.
void TempoObj::TuneHighSource(int barCount) {
  constexpr double kLeastOnsetsPerBar = 0.9;
  TuneHighThreshold();
  // With 100 bars, 91 onsets choose the spectrum and 90 don't. The count belongs to the best
  // threshold, which the call above has put into `state_`.
  settings().useHighSpectral =
      barCount > 0 && static_cast<double>(state_.high.count) / barCount > kLeastOnsetsPerBar;
  if (settings().useHighSpectral) {
    RefineByHighOnsets();
  } else {
    TuneBandEvents();
  }
}

void TempoObj::TuneHighThreshold() {
  settings().highThreshold = kHighThresholds.front();
  state_.high = {};
  Leader leader = {state_};
  for (const double threshold : kHighThresholds) {
    settings().highThreshold = threshold;
    Try(FillMode::highSpectral, leader);
  }
  state_ = leader.state;
}

void TempoObj::RefineByHighOnsets() {
  Leader leader = {state_};
  // The sweep is built once from the tempo before the loop changes it, so 120 is tried from 119.8
  // to 120.2. The threshold stays the same, so these trials share one list of onsets.
  for (const double nearby : sweep<41>(tempo() - 0.2, 0.01)) {
    bars().tempo = nearby;
    Try(FillMode::highSpectral, leader);
  }
  state_ = leader.state;
}

void TempoObj::TuneBandEvents() {
  // The sweeps end at about 7.0 and 7800, just below these values, which stay in the settings if
  // no pair scores.
  constexpr LobeSettings kStricterThanAnyTried = {.lobeFactor = 7.1, .lobeRise = 8000.0};
  settings().lobes = kStricterThanAnyTried;
  Leader leader = {state_};
  for (const double factor : kLobeFactors) {
    for (const double rise : kLobeRises) {
      settings().lobes = {factor, rise};
      Try(FillMode::bandEvents, leader);
    }
  }
  state_ = leader.state;
}

// Fast bars with few onsets are half bars; slow bars with many are two.
void TempoObj::FoldOctaveByDensity(int barCount) {
  constexpr double kFastTempo = 125.0;
  constexpr double kSparseOnsetsPerBar = 3.3;
  constexpr double kSlowTempo = 76.0;
  constexpr double kDenseOnsetsPerBar = 4.5;

  if (barCount == 0) return;
  // At a tempo of 140, 300 onsets in 100 bars give 3.0 and halve it to 70; at 70, 500 onsets give
  // 5.0 and double it to 140. Only the tempo changes: the phase and the tallies stay as they were.
  const double density = static_cast<double>(state_.high.count + state_.low.count) / barCount;
  if (tempo() > kFastTempo && density < kSparseOnsetsPerBar) {
    bars().tempo /= 2;
  } else if (tempo() < kSlowTempo && density > kDenseOnsetsPerBar) {
    bars().tempo *= 2;
  }
}

}  // namespace velmora
