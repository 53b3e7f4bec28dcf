#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/envelope/wave_events.h"
#include "analysis/spectral/frame_analysis_obj.h"

namespace velmora {

// How the owner has filtered the signal. The first two use the onset detector, the others the lobe
// detector.
enum class FilterKind { none, lowPass, highPass, bandPass };

// The highest point of the envelope within a window.
struct EnvelopePeak {
  enum class Shape { none, falling, summit, rising };
  static constexpr double kNoTime = -1.0;

  double timeMs = kNoTime;    // Only when the value is above the threshold.
  double value = 0.0;         // 0 in a window without a frame.
  Shape shape = Shape::none;  // Of the envelope around the highest frame.
};

struct TimeWindow {
  double startMs = 0.0;
  double lengthMs = 0.0;
};

struct LevelStepSummary {
  double lowestLevelDb = 0.0;  // Of the blocks beside a change; 0 without a step.
  double stepSum = 0.0;        // The heights of all steps in dB, over 128.
};

struct WaveformSummary {
  float levelDb = 0.0F;  // RMS of the whole signal, relative to full scale.
  float meanEnvelope = 0.0F;
  float medianEnvelope = 0.0F;
  float envelopeStdDev = 0.0F;
  float envelopeRange = 0.0F;  // From the 10 % to the 90 % point, in percent of the maximum.
  double eventRate = 0.0;      // Events per 10 s.
};

// Loudness over time, measured in the waveform: the RMS of each frame in sample units (the
// envelope), a slowly following copy of it, and the attacks in the samples. `Configure` comes
// before every query. Means and deviations are 0 for a window that the envelope does not cover.
class WavePeakObj final : public FrameAnalysisObj {
 public:
  // As a threshold of `FindPeakIn`: the smoothed envelope at the peak, times the factor.
  static constexpr double kAboveSmoothed = -1.0;

  explicit WavePeakObj(const SignalObj& signal, FilterKind filterKind = FilterKind::none);

  void SetSignal(const SignalObj& signal) override;
  // Replaces the envelope. The window is none or triangle; any other gives zeros.
  void Configure(double frameMs, WindowType window, double overlap);
  void ReleaseEnvelope();

  std::span<const float> envelope() const { return values(); }
  std::span<const float> smoothEnvelope() const { return smoothEnvelope_; }
  float maxEnvelope() const { return maxEnvelope_; }

  // Replaces the events, using the detector that suits the filter kind and its settings.
  void DetectEvents();
  std::span<const WaveEvent> events() const { return events_; }
  // Events in each stretch of this many seconds; 0 for fewer than two.
  double EventRate(double seconds) const;
  int CountEventsIn(TimeWindow window) const;

  // Where the signal is more than digital silence. Without any sound the first frame is the frame
  // count, and the last time one step before the start.
  int FirstActiveFrame() const;
  double FirstActiveTime() const { return FirstActiveFrame() * stepMs_; }
  double LastActiveTime() const;
  TimeWindow ActiveWindow() const;

  // At a window's edge the value is interpolated when the envelope is still higher outside.
  EnvelopePeak FindPeakIn(TimeWindow window, double threshold = 0.0, double factor = 1.0) const;
  // -1 in a window without a frame.
  double MaxEnvelopeIn(TimeWindow window) const;
  // The local maxima that exceed the smoothed envelope by this factor.
  int CountEnvelopePeaks(double factor) const;

  double MeanEnvelope(TimeWindow window) const;
  double MeanEnvelopeDb(TimeWindow window) const;
  double EnvelopeStdDev(TimeWindow window) const;
  double EnvelopeStdDevDb(TimeWindow window) const;
  double LevelDb() const;
  // Mean and deviation are those of the window, the rest that of the whole signal.
  WaveformSummary WaveformStatistics(TimeWindow window) const;

  // The frames of the final decay, which may be interrupted once; 0 unless more than `limit`.
  int FadeOutFrames(int limit) const;
  // The steps of 2 dB or more between neighbouring blocks of frames.
  LevelStepSummary LevelSteps(int blockFrames) const;

  OnsetSettings onsetSettings;
  LobeSettings lobeSettings;

 private:
  void MeasureEnvelope();
  void SmoothEnvelope();
  std::vector<WaveEvent> DetectLobes();
  std::optional<std::span<const float>> FramesOf(TimeWindow window) const;
  int FrameAtOrAfter(double ms) const;

  FilterKind filterKind_;
  std::vector<float> smoothEnvelope_;
  float maxEnvelope_ = 0.0F;
  std::vector<WaveEvent> events_;
  std::optional<std::vector<LobeCrest>> crests_;  // Kept, as they serve every `lobeSettings`.
};

}  // namespace velmora
