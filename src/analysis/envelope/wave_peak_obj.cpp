/*
 * Turns a signal into a loudness curve and a list of attacks. Configure fixes the frame layout,
 * measures the RMS of each frame and derives the smoothed copy from it. DetectEvents then searches
 * the samples; its lobe detector also weighs each crest against the envelope, so Configure has to
 * come first. Crests are cached until SetSignal, which lets changed lobe settings be tried without
 * another pass over the samples.
 */
#include "analysis/envelope/wave_peak_obj.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_controls.h"
#include "analysis/envelope/frame_energy.h"

namespace velmora {
namespace {

// In sample units: a plain frame of 1,000 samples in which a single one is 1 and the rest 0 has an
// RMS of about 0.03 and is not active.
constexpr double kActiveLevel = 0.1;

bool isActive(float level) { return level > kActiveLevel; }

}  // namespace

WavePeakObj::WavePeakObj(const SignalObj& signal, FilterKind filterKind) : filterKind_(filterKind) {
  SetSignal(signal);
}

void WavePeakObj::SetSignal(const SignalObj& signal) {
  FrameAnalysisObj::SetSignal(signal);
  crests_.reset();
}

void WavePeakObj::Configure(double frameMs, WindowType window, double overlap) {
  throwIfQuickShutdown();
  windowType_ = window;
  frameSize_ = static_cast<int>(sampleRate_ * frameMs * 0.001);
  SetOverlap(overlap);
  // Rounded differently from the base's step; times that fall on a frame's start depend on it.
  stepMs_ = step_ * (1000.0 / sampleRate_);
  // The frames must exist before the measurement writes into them, and the smoothing starts from
  // the measured levels.
  AllocateFrames(1, FramesIn(signal_->frames()));
  MeasureEnvelope();
  SmoothEnvelope();
}

void WavePeakObj::ReleaseEnvelope() {
  ReleaseFrames();
  // Assigning a new vector gives the memory back, where clear() would keep the capacity.
  smoothEnvelope_ = std::vector<float>();
}

void WavePeakObj::MeasureEnvelope() {
  maxEnvelope_ = 0.0F;
  if (signal_->frames() < frameSize_ || windowType_ == WindowType::hamming) return;
  const auto measure = windowType_ == WindowType::triangle ? triangleEnergies : plainEnergies;
  const FrameLayout frames = {static_cast<std::size_t>(frameSize_), static_cast<std::size_t>(step_),
                              envelope().size()};
  // Both kinds are divided by the full frame size, though the triangle's weights add up to only
  // half of it. A steady level of 1000 thus reads 1000 plain and about 707 under the triangle.
  std::ranges::transform(measure(signal_->samples(), frames), values().begin(), [&](double energy) {
    return static_cast<float>(std::sqrt(energy / frameSize_));
  });
  maxEnvelope_ = std::ranges::max(envelope());
}

// Follows with a time constant of 5 s, and up to eight times as fast while the level is far off.
void WavePeakObj::SmoothEnvelope() {
  constexpr int kMaxBoost = 3;
  constexpr double kFarAbove = 2.0;
  constexpr double kFarBelow = 2.0 / 3.0;

  smoothEnvelope_.assign(envelope().begin(), envelope().end());
  // The step divided by 5000 ms: 0.002 for a step of 10 ms, and 0.016 after three frames in a row
  // that are far off.
  const double baseRate = stepMs_ * 0.01 * 0.02;
  double rate = baseRate;
  int boost = 0;
  for (std::size_t frame = 1; frame < smoothEnvelope_.size(); ++frame) {
    const double level = envelope()[frame];
    const double smoothed = smoothEnvelope_[frame - 1];
    // Tested apart, as the ratio would divide by 0. After a smoothed level of 300, levels above
    // 600 or below 200 are far off.
    const bool farOff = smoothed == 0.0
                            ? level > 0.0
                            : level / smoothed > kFarAbove || level / smoothed < kFarBelow;
    if (farOff && boost < kMaxBoost) {
      ++boost;
      rate *= 2;
    } else if (!farOff && boost > 0) {
      // Set back to the exact base, as halving would end too low once the limit of 1 below has cut
      // the rate.
      rate = --boost == 0 ? baseRate : rate / 2;
    }
    rate = std::min(rate, 1.0);
    smoothEnvelope_[frame] = static_cast<float>(smoothed * (1.0 - rate) + level * rate);
  }
}

void WavePeakObj::DetectEvents() {
  throwIfQuickShutdown();
  const bool byOnsets = filterKind_ == FilterKind::none || filterKind_ == FilterKind::lowPass;
  events_ = byOnsets ? detectOnsets(signal_->samples(), sampleRate_, onsetSettings) : DetectLobes();
}

std::vector<WaveEvent> WavePeakObj::DetectLobes() {
  constexpr double kSurroundingFrames = 3.0;
  constexpr double kLobeSpacingMs = 160.0;

  if (!crests_) crests_ = findLobeCrests(signal_->samples(), sampleRate_);
  const double surroundingMs = kSurroundingFrames * frameSize_ * 1000.0 / sampleRate_;
  std::vector<WaveEvent> events;
  for (const LobeCrest& crest : *crests_) {
    if (crest.largestRise <= lobeSettings.lobeRise) continue;
    // The stretch begins at the crest and is three frames long. With a mean of 1000 and a factor
    // of 6 the crest must exceed 6000. Where the stretch runs past the envelope the mean is 0, so
    // a crest near the end passes this test.
    const double surrounding = MeanEnvelope({crest.top.timeMs, surroundingMs});
    if (surrounding * lobeSettings.lobeFactor < crest.top.value) events.push_back(crest.top);
  }
  thinEvents(events, /*keepLevel=*/0.0, kLobeSpacingMs);
  return events;
}

double WavePeakObj::EventRate(double seconds) const {
  constexpr double kShortestSignalMs = 0.01;
  if (events_.size() < 2 || signal_->lengthMs() < kShortestSignalMs) return 0.0;
  // Twelve events in 60 s, asked for per 10 s, give 2.
  return static_cast<double>(events_.size()) / (signal_->lengthMs() / (seconds * 1000.0));
}

int WavePeakObj::CountEventsIn(TimeWindow window) const {
  return static_cast<int>(std::ranges::count_if(events_, [&](const WaveEvent& event) {
    // The end is exclusive, so an event on the border of two adjoining windows counts once.
    return window.startMs <= event.timeMs && event.timeMs < window.startMs + window.lengthMs;
  }));
}

int WavePeakObj::FirstActiveFrame() const {
  const auto levels = envelope();
  return static_cast<int>(std::ranges::find_if(levels, isActive) - levels.begin());
}

double WavePeakObj::LastActiveTime() const {
  int frame = frameCount() - 1;
  while (frame >= 0 && !isActive(envelope()[frame])) --frame;
  return frame * stepMs_;
}

TimeWindow WavePeakObj::ActiveWindow() const {
  const double firstMs = FirstActiveTime();
  // Without any sound the length is negative, and the windowed means and deviations are then 0, as
  // FramesOf refuses such a window.
  return {firstMs, LastActiveTime() - firstMs};
}

}  // namespace velmora
