/*
 * Finds where and how high the envelope peaks. FindPeakIn and MaxEnvelopeIn turn a time window
 * into a half-open range of frames and search that, while CountEnvelopePeaks walks the whole
 * envelope against its smoothed copy. They only read what Configure left behind, so it has to run
 * first.
 */
#include <algorithm>

#include "analysis/envelope/wave_peak_obj.h"

namespace velmora {
namespace {

// A slope must be strict on both sides. A plateau therefore counts as a summit, and so does a lone
// frame between two higher neighbours.
EnvelopePeak::Shape shapeAround(double before, double value, double after) {
  if (before > value && value > after) return EnvelopePeak::Shape::falling;
  if (before < value && value < after) return EnvelopePeak::Shape::rising;
  return EnvelopePeak::Shape::summit;
}

}  // namespace

// From 0 to the frame count. Not through std::ceil, which is a slow call without SSE4.
int WavePeakObj::FrameAtOrAfter(double ms) const {
  // Clamped before the cast, so that a huge time cannot overflow the int. With a step of 10 ms, 20
  // ms gives frame 2 and 25 ms gives frame 3.
  const double position = std::min<double>(frameCount(), std::max(0.0, ms / stepMs_));
  const int frame = static_cast<int>(position);
  return frame + (frame < position ? 1 : 0);
}

EnvelopePeak WavePeakObj::FindPeakIn(TimeWindow window, double threshold, double factor) const {
  const double endMs = window.startMs + window.lengthMs;
  const int first = FrameAtOrAfter(window.startMs);
  const int end = FrameAtOrAfter(endMs);
  if (first >= end) return {};

  const auto levels = envelope();
  const auto highest = std::max_element(levels.begin() + first, levels.begin() + end);
  const int top = static_cast<int>(highest - levels.begin());
  const double value = *highest;
  const double before = top > 0 ? levels[top - 1] : 0.0;
  const double after = top + 1 < frameCount() ? levels[top + 1] : 0.0;
  const EnvelopePeak::Shape shape = shapeAround(before, value, after);
  if (threshold < 0.0) threshold = smoothEnvelope_[top] * factor;

  // Both slopes are read at the window's start, also the closing one: stored analyses rely on it.
  const auto slopeAtStart = [&](int frame, double from, double to) {
    // With a step of 10 ms, a start at 25 ms and levels of 8 and 6 in frames 2 and 3, the opening
    // slope reads 7.
    return from + (to - from) * (window.startMs - frame * stepMs_) / stepMs_;
  };
  if (top == first && before > value) {
    const double opening = slopeAtStart(top - 1, before, value);
    if (opening > threshold) return {window.startMs, opening, shape};
  }
  if (top == end - 1 && after > value) {
    const double closing = slopeAtStart(top, value, after);
    if (closing > threshold) return {endMs, closing, shape};
  }
  return {value > threshold ? top * stepMs_ : EnvelopePeak::kNoTime, value, shape};
}

double WavePeakObj::MaxEnvelopeIn(TimeWindow window) const {
  // Rounded down, unlike in FindPeakIn: with a step of 10 ms, the 15 ms from 25 ms on take frames
  // 2 and 3 here, but frame 3 alone there.
  const int first = std::max(0, static_cast<int>(window.startMs / stepMs_));
  const int end = std::min(frameCount(), first + FrameAtOrAfter(window.lengthMs));
  if (first >= end) return -1.0;
  return std::ranges::max(envelope().subspan(first, end - first));
}

int WavePeakObj::CountEnvelopePeaks(double factor) const {
  const auto levels = envelope();
  int peaks = 0;
  for (int i = 1; i + 1 < frameCount(); ++i) {
    const bool localMaximum = levels[i] > levels[i - 1] && levels[i] > levels[i + 1];
    if (localMaximum && levels[i] > smoothEnvelope_[i] * factor) ++peaks;
  }
  return peaks;
}

}  // namespace velmora
