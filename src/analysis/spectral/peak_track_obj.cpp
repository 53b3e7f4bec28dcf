/*
 * Turns the peaks found in single frames into tracks that run through time, and answers questions
 * about those tracks. The constructor has PeakLinks decide which peak continues which, then
 * follows each chain from its head in TrackStats to gather its figures. Peaks are named by their
 * index in peaks.all(), where the peaks of a frame lie side by side. Once built, the object no
 * longer needs the FramePeaks: NoteEvents and Summarize work from the stored tracks and the signal
 * length.
 */
#include "analysis/spectral/peak_track_obj.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_controls.h"

namespace velmora {
namespace {

constexpr double kFarthestLinkHz = 10000.0;
constexpr double kLongTrackMs = 200.0;
constexpr int kNoPeak = -1;

// Which peak continues which, by their places in FramePeaks::all().
class PeakLinks {
 public:
  PeakLinks(const FramePeaks& peaks, float tolerance, int maxGap)
      : peaks_(peaks),
        logFreq_(peaks.binCount()),
        next_(peaks.all().size(), kNoPeak),
        continuesTrack_(peaks.all().size()) {
    // The logarithms must be ready before LinkTracks runs, because LinkIfClose compares them. Bin
    // 0 is left at 0, as a frequency of zero has no finite logarithm.
    for (int bin = 1; bin < peaks.binCount(); ++bin) {
      logFreq_[bin] = std::log(double{peaks.FrequencyOf(bin)});
    }
    LinkTracks(tolerance, maxGap);
  }

  std::span<const int> next() const { return next_; }
  bool StartsTrack(int peak) const { return continuesTrack_[peak] == 0; }
  std::size_t TrackCount() const { return std::ranges::count(continuesTrack_, 0); }

 private:
  int BinOf(int peak) const { return peaks_.all()[peak].bin; }

  // Greedy: earlier frames choose first, within a frame the lower peaks do, and a peak once
  // claimed is not offered again. So a peak has at most one successor and one predecessor, and
  // chains never merge.
  void LinkTracks(float tolerance, int maxGap) {
    for (int frame = 0; frame < peaks_.frameCount(); ++frame) {
      throwIfQuickShutdown();
      // One past the last frame to search: from frame 10, a maxGap of 0 allows only frame 11, a
      // maxGap of 2 allows 11 to 13. The nearest frame with a close enough peak wins.
      const int end = std::min(frame + 2 + maxGap, peaks_.frameCount());
      for (int peak = peaks_.FrameStart(frame); peak < peaks_.FrameStart(frame + 1); ++peak) {
        for (int later = frame + 1; later < end && next_[peak] == kNoPeak; ++later) {
          LinkIfClose(peak, FindNearest(later, peaks_.FrequencyOf(BinOf(peak))), tolerance);
        }
      }
    }
  }

  // Among the frame's peaks that continue no track yet; the lower of two that are equally near.
  int FindNearest(int frame, double freq) const {
    int nearest = kNoPeak;
    double least = kFarthestLinkHz;
    for (int peak = peaks_.FrameStart(frame); peak < peaks_.FrameStart(frame + 1); ++peak) {
      if (!StartsTrack(peak)) continue;
      const double above = peaks_.FrequencyOf(BinOf(peak)) - freq;
      // Relies on the peaks of a frame rising in frequency: those after this one are farther
      // still. For 440 Hz with peaks at 430 and 450, the first sets least to 10 and the second
      // stops here, so the tie goes to 430.
      if (above >= least) break;
      if (std::abs(above) < least) {
        nearest = peak;
        least = std::abs(above);
      }
    }
    return nearest;
  }

  void LinkIfClose(int from, int to, float tolerance) {
    // The candidate was chosen by its distance in hertz, but the limit is on the ratio: a
    // tolerance of 0.03 lets 440 Hz link upwards to just under 453.4 Hz.
    if (to == kNoPeak || std::abs(logFreq_[BinOf(to)] - logFreq_[BinOf(from)]) >= tolerance) return;
    next_[from] = to;
    continuesTrack_[to] = 1;
  }

  const FramePeaks& peaks_;
  std::vector<double> logFreq_;
  std::vector<int> next_;
  std::vector<std::uint8_t> continuesTrack_;
};

bool hasHarmonic(const FramePeaks& peaks, int frame, int peak) {
  const double freq = peaks.FrequencyOf(peaks.all()[peak].bin);
  for (int higher = peak + 1; higher < peaks.FrameStart(frame + 1); ++higher) {
    const double ratio = peaks.FrequencyOf(peaks.all()[higher].bin) / freq;
    // The distance from a whole multiple shows at either end of the fraction: ratios of 2.03 and
    // 2.95 both pass, 2.5 does not.
    const double fraction = ratio - static_cast<int>(ratio);
    if (fraction < 0.06 || fraction > 0.94) return true;
  }
  return false;
}

}  // namespace

PeakTrackObj::PeakTrackObj(const FramePeaks& peaks, float linkTolerance, int maxGap)
    : stepMs_(peaks.stepMs()), signalMs_(peaks.signalMs()) {
  const PeakLinks links(peaks, linkTolerance, maxGap);
  tracks_.reserve(links.TrackCount());
  for (int frame = 0; frame < peaks.frameCount(); ++frame) {
    frameHasPeaks_.push_back(peaks.FrameStart(frame) < peaks.FrameStart(frame + 1));
    for (int peak = peaks.FrameStart(frame); peak < peaks.FrameStart(frame + 1); ++peak) {
      // Only heads begin a track; the other peaks are reached through next. Walking frames and
      // peaks in order is what sorts tracks_.
      if (links.StartsTrack(peak)) tracks_.push_back(TrackStats(peaks, links.next(), frame, peak));
    }
  }
}

PeakTrack PeakTrackObj::TrackStats(const FramePeaks& peaks, std::span<const int> next, int frame,
                                   int head) const {
  const float freq = peaks.FrequencyOf(peaks.all()[head].bin);
  const float level = peaks.all()[head].level;
  PeakTrack track{.frame = frame,
                  .time = FrameTime(frame),
                  .freq = freq,
                  .level = level,
                  .freqRange = {freq, freq},
                  .levelRange = {level, level},
                  .peakCount = 0};
  double freqSum = 0.0;
  double levelSum = 0.0;
  // A peak does not carry its frame here, so the frame is recovered from the index. Links only
  // lead to later frames, so this only has to move forward.
  int lastFrame = frame;
  // The head is counted here too, which is why peakCount starts from 0 and is at least 1 at the
  // divisions below.
  for (int i = head; i != kNoPeak; i = next[i]) {
    const Peak& peak = peaks.all()[i];
    while (i >= peaks.FrameStart(lastFrame + 1)) ++lastFrame;
    track.lastFreq = peaks.FrequencyOf(peak.bin);
    track.freqRange.Extend(track.lastFreq);
    track.levelRange.Extend(peak.level);
    freqSum += track.lastFreq;
    levelSum += peak.level;
    ++track.peakCount;
  }
  track.meanFreq = static_cast<float>(freqSum / track.peakCount);
  track.meanLevel = static_cast<float>(levelSum / track.peakCount);
  const float endMs = FrameTime(lastFrame) + stepMs_;
  // With steps of 10 ms, a track from frame 5 to frame 7 lasts 80 - 50 = 30 ms. A single peak gets
  // the step itself, free of the rounding of that subtraction.
  track.durationMs = track.sustained() ? double{endMs} - track.time : stepMs_;
  track.harmonic = track.sustained() && hasHarmonic(peaks, frame, head);
  return track;
}

std::vector<PeakTrack> PeakTrackObj::NoteEvents(double minMs, FrequencyBand band) const {
  std::vector<PeakTrack> notes;
  std::ranges::copy_if(tracks_, std::back_inserter(notes), [&](const PeakTrack& track) {
    return track.durationMs > minMs && band.Encloses(track.meanFreq);
  });
  return notes;
}

TrackSummary PeakTrackObj::Summarize() const {
  double peaks = 0;
  double longTracks = 0;
  double harmonics = 0;
  double durationSum = 0.0;
  double spanSum = 0.0;
  for (const PeakTrack& track : tracks_) {
    peaks += track.peakCount;
    // The test for sustained matters when a step is longer than 200 ms, as a single peak would
    // then pass on duration alone.
    if (!track.sustained() || track.durationMs <= kLongTrackMs) continue;
    ++longTracks;
    if (track.harmonic) ++harmonics;
    durationSum += track.durationMs;
    spanSum += track.freqRange.Length();
  }
  // A count of zero gives 0, so an empty signal or one without long tracks needs no special case.
  const auto per = [](double sum, double count) {
    return count > 0 ? static_cast<float>(sum / count) : 0.0F;
  };
  const double seconds = signalMs_ * 0.001;
  return {per(peaks, seconds), per(longTracks, seconds), per(durationSum, longTracks),
          per(harmonics, longTracks), per(spanSum, longTracks)};
}

}  // namespace velmora
