#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "analysis/signal/range.h"
#include "analysis/spectral/frame_analysis_obj.h"
#include "analysis/spectral/frequency_band.h"
#include "analysis/spectral/peak_track_obj.h"

namespace velmora {

enum class LevelScale { linear, decibels };

// What ScanBandActivity looks for. A block's share is that of its cells in the band above `level`.
struct ActivityScan {
  double startMs = 0.0;
  double blockMs = 0.0;
  FrequencyBand band{};
  double level = 0.0;
  double threshold = 0.0;   // 0 measures the first block and stops there.
  bool untilAbove = false;  // Stop at a share of at least the threshold; else at one below it.
  bool sliding = false;     // Blocks start a frame apart; else each follows the one before.
};

struct BandActivity {
  std::optional<double> endMs;  // Start of the block that ended the scan; none at the song's end.
  double meanShare = 0.0;       // Over the blocks before that one.
  // Their summed shares and their number when meanShare reaches the threshold, else 0: what the
  // caller adds up to learn the mean activity of all active stretches.
  double bandActivitySum = 0.0;
  int bandActivityBlocks = 0;
};

struct SpectrumStatistics {
  double meanLevel = 0.0;
  double maxLevel = 0.0;
  double percentAboveMean = 0.0;
  double percentAboveFloor = 0.0;  // Above a magnitude of 0.001.
  double levelDeviation = 0.0;
  double meanCentroid = 0.0;  // Below 8 kHz.
  double centroidDeviation = 0.0;
  double meanFlatness = 0.0;  // From 250 Hz to 8 kHz.
  double flatnessDeviation = 0.0;
};

struct SegmentLevels {
  double meanLevel = 0.0;
  double maxLevel = 0.0;
  double percentAboveOwnMean = 0.0;
  double percentAboveSongMean = 0.0;
};

// The spectrogram of a signal: for each frame of N samples, N / 2 + 1 magnitudes, scaled so that a
// full-scale sine gives 1. A band covers the bins from that of loHz to that of hiHz, both included.
// Measures of no frames are 0.
class SpectrumObj final : public FrameAnalysisObj {
 public:
  static constexpr double kAllFrequencies = std::numeric_limits<double>::infinity();

  explicit SpectrumObj(int frameSize = 1024);
  // Ready to Compute.
  SpectrumObj(const SignalObj& signal, int frameSize, WindowType window);

  // Back to no signal, no window and no overlap.
  void Reset();
  void SetSignal(const SignalObj& signal) override;
  // A power of two. Needs the signal.
  void SetFrameSize(int frameSize);
  // Fills the spectrogram, pausing and throwing as FftBlock does. A caller that will look no higher
  // than maxHz saves time and memory by saying so: rows then end with that frequency's bin.
  void Compute(double overlap, double maxHz = kAllFrequencies);
  void ReleaseSpectrum() { ReleaseFrames(); }
  // The overlap that makes the step a power-of-two fraction of a beat.
  double OverlapForTempo(double bpm) const;

  BandActivity ScanBandActivity(const ActivityScan& scan) const;
  // The share of the band's cells above level in one stretch: a scan with threshold 0.
  double BandShare(double startMs, double lengthMs, FrequencyBand band, double level) const;
  double BandShareAbove(int frame, double level, FrequencyBand band) const;
  // The mean over the band's cells in a stretch. Frames beyond the end count as 0.
  double BandMeanLevel(double startMs, double lengthMs, FrequencyBand band, LevelScale scale) const;
  // The level of the band's summed magnitudes.
  double BandLevelDb(int frame, FrequencyBand band) const;

  // The first frame from firstFrame to refFrame + span whose mean difference from refFrame is below
  // the threshold.
  std::optional<int> FindSimilarFrame(int refFrame, int firstFrame, int span, double threshold,
                                      FrequencyBand band) const;
  // Whether the span frames from `frame` on are repeated by the next span frames.
  bool IsSteady(int frame, int span, double threshold, FrequencyBand band) const;

  double Centroid(int frame, double maxHz) const;
  double Flatness(int frame, FrequencyBand band) const;
  SpectrumStatistics ComputeStatistics() const;
  // The levels of each range of sample positions.
  std::vector<SegmentLevels> SegmentStatistics(std::span<const Range> sampleRanges) const;

  // The peaks that Compute would show, found without holding more than one frame at a time.
  FramePeaks PickPeaks(double overlap, float levelThreshold);
  PeakTrackObj BuildPeakTracks(float levelThreshold, float linkTolerance) const;

 private:
  friend class BandLevels;

  // A band's part of every row.
  struct Bins {
    int first;
    int count;
  };

  Bins BinsOf(FrequencyBand band) const;
  std::span<const float> Cells(int frame, Bins bins) const {
    return GetFrame(frame).subspan(bins.first, bins.count);
  }
  int FramesLasting(double ms) const;
  double ShareAbove(int firstFrame, int frames, Bins bins, float level) const;
  double LevelSum(int frame, Bins bins, LevelScale scale) const;
  double FrameDifference(int refFrame, int frame, Bins bins, float slopeWeight, double limit) const;
};

// SpectrumObj::BandMeanLevel for one band, in constant time per question. The spectrum must outlive
// it.
class BandLevels {
 public:
  BandLevels(const SpectrumObj& spectrum, FrequencyBand band, LevelScale scale);

  double MeanLevel(double startMs, double lengthMs) const;

 private:
  const SpectrumObj& spectrum_;
  int binCount_;
  std::vector<double> sumBeforeFrame_;
};

}  // namespace velmora
