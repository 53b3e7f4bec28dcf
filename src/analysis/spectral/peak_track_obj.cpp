#include "analysis/spectral/peak_track_obj.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_controls.h"

namespace velmora {
namespace {

constexpr int kLowBinsWithoutPeak = 2;
constexpr int kHighBinsWithoutPeak = 4;
constexpr double kFarthestLinkHz = 10000.0;
constexpr double kLongTrackMs = 200.0;

struct PeakNode {
  float level;
  float freq;
  int bin;
  int frame;
  const PeakNode* next = nullptr;
  bool hasPredecessor = false;
};

// The peaks of one frame, rising in frequency.
using PeakFrame = std::vector<PeakNode>;

float frequencyOfBin(int bin, double binWidth) { return static_cast<float>(bin * binWidth); }

// The top of the parabola through a peak and its neighbours.
float interpolatedLevel(double left, double peak, double right) {
  const double offset = 0.5 * (left - right) / (left - 2 * peak + right);
  return static_cast<float>(peak - (left - right) * offset * 0.25);
}

PeakFrame FindPeaks(const FrameAnalysisObj& source, int frame, const PeakTrackSettings& settings) {
  const auto row = source.GetFrame(frame);
  const int end = static_cast<int>(row.size()) - kHighBinsWithoutPeak;
  PeakFrame peaks;
  for (int c = kLowBinsWithoutPeak; c < end; ++c) {
    float highestRival = std::max({settings.levelThreshold, row[c - 1], row[c + 1]});
    if (settings.trackMode > 1) highestRival = std::max({highestRival, row[c - 2], row[c + 2]});
    if (row[c] > highestRival) {
      peaks.push_back({interpolatedLevel(row[c - 1], row[c], row[c + 1]),
                       frequencyOfBin(c, source.binWidth()), c, frame});
    }
  }
  return peaks;
}

// Among the peaks that continue no track yet; the lower of two that are equally near.
PeakNode* FindNearest(PeakFrame& peaks, double freq) {
  PeakNode* nearest = nullptr;
  double least = kFarthestLinkHz;
  for (PeakNode& peak : peaks) {
    const double above = peak.freq - freq;
    if (above >= least) break;
    if (!peak.hasPredecessor && std::abs(above) < least) {
      nearest = &peak;
      least = std::abs(above);
    }
  }
  return nearest;
}

void LinkTracks(std::span<PeakFrame> frames, const FrameAnalysisObj& source,
                const PeakTrackSettings& settings) {
  std::vector<double> logFreq(source.valuesPerFrame());
  for (int bin = 1; bin < source.valuesPerFrame(); ++bin) {
    logFreq[bin] = std::log(double{frequencyOfBin(bin, source.binWidth())});
  }
  const auto tryLink = [&](PeakNode& peak, PeakFrame& later) {
    PeakNode* nearest = FindNearest(later, peak.freq);
    if (nearest == nullptr) return;
    if (std::abs(logFreq[nearest->bin] - logFreq[peak.bin]) < settings.linkTolerance) {
      peak.next = nearest;
      nearest->hasPredecessor = true;
    }
  };

  for (std::size_t f = 0; f < frames.size(); ++f) {
    const std::size_t end = std::min(f + 2 + settings.maxGap, frames.size());
    for (PeakNode& peak : frames[f]) {
      for (std::size_t later = f + 1; later < end && peak.next == nullptr; ++later) {
        tryLink(peak, frames[later]);
      }
    }
  }
}

// Times are single precision, and which notes overlap depends on their rounding.
float timeOfFrame(int frame, float stepMs) { return static_cast<float>(frame) * stepMs; }

PeakTrack TrackStats(const PeakNode& head, float stepMs) {
  PeakTrack track{.frame = head.frame,
                  .time = timeOfFrame(head.frame, stepMs),
                  .freq = head.freq,
                  .level = head.level,
                  .freqRange = {head.freq, head.freq},
                  .levelRange = {head.level, head.level}};
  double freqSum = head.freq;
  double levelSum = head.level;
  const PeakNode* last = &head;
  while (last->next != nullptr) {
    last = last->next;
    track.freqRange.Extend(last->freq);
    track.levelRange.Extend(last->level);
    freqSum += last->freq;
    levelSum += last->level;
    ++track.peakCount;
  }
  track.lastFreq = last->freq;
  track.meanFreq = static_cast<float>(freqSum / track.peakCount);
  track.meanLevel = static_cast<float>(levelSum / track.peakCount);
  const float endMs = timeOfFrame(last->frame, stepMs) + stepMs;
  track.durationMs = track.sustained() ? double{endMs} - track.time : stepMs;
  return track;
}

bool hasHarmonic(double freq, std::span<const PeakNode> higherPeaks) {
  return std::ranges::any_of(higherPeaks, [freq](const PeakNode& peak) {
    const double ratio = peak.freq / freq;
    const double fraction = ratio - static_cast<int>(ratio);
    return fraction < 0.06 || fraction > 0.94;
  });
}

}  // namespace

void PeakTrackObj::Build(const FrameAnalysisObj& source) {
  stepMs_ = static_cast<float>(source.stepMs());
  signalMs_ = source.signal() != nullptr ? source.signal()->lengthMs() : 0.0;

  std::vector<PeakFrame> frames(source.frameCount());
  for (int frame = 0; frame < source.frameCount(); ++frame) {
    throwIfQuickShutdown();
    frames[frame] = FindPeaks(source, frame, settings_);
  }
  LinkTracks(frames, source, settings_);

  tracks_.clear();
  peaksInFrame_.clear();
  for (const std::span<const PeakNode> peaks : frames) {
    peaksInFrame_.push_back(static_cast<int>(peaks.size()));
    for (std::size_t i = 0; i < peaks.size(); ++i) {
      if (peaks[i].hasPredecessor) continue;
      PeakTrack& track = tracks_.emplace_back(TrackStats(peaks[i], stepMs_));
      track.harmonic = track.sustained() && hasHarmonic(track.freq, peaks.subspan(i + 1));
    }
  }
}

float PeakTrackObj::FrameTime(int frame) const { return timeOfFrame(frame, stepMs_); }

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
    if (!track.sustained() || track.durationMs <= kLongTrackMs) continue;
    ++longTracks;
    if (track.harmonic) ++harmonics;
    durationSum += track.durationMs;
    spanSum += track.freqRange.Length();
  }
  const auto per = [](double sum, double count) {
    return count > 0 ? static_cast<float>(sum / count) : 0.0F;
  };
  const double seconds = signalMs_ * 0.001;
  return {per(peaks, seconds), per(longTracks, seconds), per(durationSum, longTracks),
          per(harmonics, longTracks), per(spanSum, longTracks)};
}

PeakTrackObj tracksOfProminentPeaks(const FrameAnalysisObj& source, float levelThreshold,
                                    float linkTolerance) {
  PeakTrackObj tracker({levelThreshold, linkTolerance, /*trackMode=*/2});
  tracker.Build(source);
  return tracker;
}

}  // namespace velmora
