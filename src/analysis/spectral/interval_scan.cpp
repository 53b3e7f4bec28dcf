// How a PeakTrackObj hears its tracks as chords.

#include <algorithm>

#include "analysis/spectral/peak_track_obj.h"
#include "analysis/spectral/semitone.h"

namespace velmora {
namespace {

constexpr double kShortestNoteMs = 500.0;
constexpr int kLeastStepsThatCount = 5;

// The notes that sound at one moment.
class SoundingNotes {
 public:
  void Add(const PeakTrack& track) {
    notes_.push_back({freqToSemitone(track.freq), track.time + track.durationMs});
  }

  // True when any has ended.
  bool DropEnded(double nowMs) {
    return std::erase_if(notes_, [nowMs](const Note& note) { return note.endMs <= nowMs; }) > 0;
  }

  // Rising. Of notes on the same semitone only the one that lasts longest sounds on.
  std::vector<int> DistinctSemitones() {
    std::ranges::sort(notes_, [](const Note& a, const Note& b) {
      return a.semitone != b.semitone ? a.semitone < b.semitone : a.endMs > b.endMs;
    });
    const auto same = [](const Note& a, const Note& b) { return a.semitone == b.semitone; };
    notes_.erase(std::unique(notes_.begin(), notes_.end(), same), notes_.end());
    std::vector<int> semitones(notes_.size());
    std::ranges::transform(notes_, semitones.begin(), &Note::semitone);
    return semitones;
  }

 private:
  struct Note {
    int semitone;
    double endMs;
  };

  std::vector<Note> notes_;
};

// For one pattern: for how many frames each number of its steps was matched.
class MatchHistogram {
 public:
  // The match in force has lasted `frames` and gives way to one of `steps`.
  void Change(int frames, int steps) {
    framesWithSteps_[steps_] += frames;
    steps_ = steps;
  }

  double WeightedFrames(int patternLength) const {
    double sum = 0.0;
    for (int steps = kLeastStepsThatCount; steps <= patternLength; ++steps) {
      sum += static_cast<double>(framesWithSteps_[steps]) * steps / patternLength;
    }
    return sum;
  }

 private:
  std::array<int, IntervalPatternTable::kMaxLength + 1> framesWithSteps_{};
  int steps_ = 0;
};

bool isNote(const PeakTrack& track, FrequencyBand band) {
  return track.sustained() && track.durationMs > kShortestNoteMs && band.loHz <= track.freq &&
         track.freq <= band.hiHz;
}

}  // namespace

IntervalShares PeakTrackObj::ScanIntervalPatterns(FrequencyBand band) const {
  constexpr int kRows = IntervalPatternTable::kRowCount;
  const auto frames = static_cast<int>(frameHasPeaks_.size());
  std::array<MatchHistogram, kRows> histograms;
  SoundingNotes notes;
  auto track = tracks_.begin();
  int lastChange = 0;
  for (int frame = 0; frame < frames; ++frame) {
    if (!frameHasPeaks_[frame]) continue;
    bool changed = notes.DropEnded(FrameTime(frame));
    for (; track != tracks_.end() && track->frame == frame; ++track) {
      if (!isNote(*track, band)) continue;
      notes.Add(*track);
      changed = true;
    }
    if (!changed) continue;

    const std::vector<int> semitones = notes.DistinctSemitones();
    for (int row = 0; row < kRows; ++row) {
      histograms[row].Change(frame - lastChange, IntervalPatternTable::MatchRow(row, semitones));
    }
    lastChange = frame;
  }

  IntervalShares shares{};
  for (int row = 0; row < kRows && frames > 0; ++row) {
    const auto length = static_cast<int>(IntervalPatternTable::Steps(row).size());
    shares[row] =
        static_cast<float>(histograms[row].WeightedFrames(length)) / static_cast<float>(frames);
  }
  return shares;
}

}  // namespace velmora
