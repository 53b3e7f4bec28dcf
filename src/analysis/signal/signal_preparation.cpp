// How a mono SignalObj is made ready for analysis.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "analysis/analysis_controls.h"
#include "analysis/signal/flush_denormals.h"
#include "analysis/signal/rate_converter.h"
#include "analysis/signal/sample_scale.h"
#include "analysis/signal/signal_obj.h"
#include "core/error.h"

namespace velmora {
namespace {

using ConstSamples = std::span<const std::int16_t>;

constexpr double kSilenceBlockSeconds = 0.0055;
constexpr int kLongGapSeconds = 30;
// Magnitudes of 0 and 1 count as digital silence.
constexpr int kDigitalSilenceBelow = 2;
constexpr int kDcSettlingSeconds = 3;
constexpr double kToleratedDcOffset = 15.0;

// Compares the mean magnitude, so one click does not make a block loud. The block must not be
// empty.
bool isLouderThan(ConstSamples block, double level) {
  std::int64_t sum = 0;
  for (const std::int16_t sample : block) sum += std::abs(sample);
  return static_cast<double>(sum) / static_cast<double>(block.size()) > level;
}

// One sample before the first loud block; the end when there is none.
int soundStart(ConstSamples samples, int block, double level) {
  const int size = static_cast<int>(samples.size());
  // A remainder shorter than a block is not examined: with 1000 samples and blocks of 242, the
  // last 32 are passed over.
  for (int at = 0; at <= size - block; at += block) {
    if (isLouderThan(samples.subspan(at, block), level)) return std::max(at - 1, 0);
  }
  return size;
}

// One sample beyond the last loud block, counting blocks from the end; 0 when there is none.
int soundEnd(ConstSamples samples, int block, double level) {
  const int size = static_cast<int>(samples.size());
  for (int end = size; end >= block; end -= block) {
    if (isLouderThan(samples.subspan(end - block, block), level)) return std::min(end + 1, size);
  }
  return 0;
}

// One sample before the first run of digital silence longer than maxRun; else the end.
int endBeforeLongGap(ConstSamples samples, std::int64_t maxRun) {
  const int size = static_cast<int>(samples.size());
  int run = 0;
  for (int i = 0; i < size; ++i) {
    run = std::abs(samples[i]) < kDigitalSilenceBelow ? run + 1 : 0;
    // The run began at i - run + 1. If it began at 1000 and maxRun is 1323000, this fires at i =
    // 1324000 with run = 1323001 and returns 999. A run from the first sample gives -1, which
    // TrimSilence rejects.
    if (run > maxRun) return i - run;
  }
  return size;
}

// The average of a running mean with a time constant of one second, once that has settled.
double measureDcOffset(ConstSamples samples, int rate) {
  // Also guarantees that the settled part is not empty, as its size is the divisor below.
  if (std::ssize(samples) <= std::int64_t{kDcSettlingSeconds} * rate) return 0.0;
  const FlushDenormals flush;
  const double alpha = 1.0 / rate;
  const auto settled = samples.subspan(kDcSettlingSeconds * rate);
  double mean = 0.0;
  double sum = 0.0;
  // Only warms the mean up. Starting from 0, it covers about 95 % of the way to a steady offset in
  // three time constants.
  for (const std::int16_t x : samples.first(kDcSettlingSeconds * rate)) mean += (x - mean) * alpha;
  for (const std::int16_t x : settled) {
    mean += (x - mean) * alpha;
    sum += mean;
  }
  return sum / static_cast<double>(settled.size());
}

// Both start at 0, so lowest is never positive and highest never negative, even for a signal that
// stays on one side of zero or is empty.
struct Extremes {
  std::int16_t lowest = 0;
  std::int16_t highest = 0;
};

Extremes extremesOf(ConstSamples samples) {
  Extremes extremes;
  for (const std::int16_t sample : samples) {
    extremes.lowest = std::min(extremes.lowest, sample);
    extremes.highest = std::max(extremes.highest, sample);
  }
  return extremes;
}

// What to scale by so that taking the offset away leaves the loudest sample room.
double headroomScale(Extremes extremes, double offset) {
  double scale = 0.0;
  if (extremes.highest - offset > kFullScale) {
    scale = (kFullScale - offset) / extremes.highest;
  } else if (extremes.lowest - offset < -32768.0) {
    scale = (offset - 32768.0) / extremes.lowest;
  }
  return scale > 0.0 ? scale : 1.0;
}

// x becomes x * scale - offset. A song has far more samples than there are sample values.
void rescale(std::span<std::int16_t> samples, double scale, double offset) {
  std::vector<std::int16_t> table(std::numeric_limits<std::uint16_t>::max() + 1);
  for (std::size_t bits = 0; bits < table.size(); ++bits) {
    // The index is the sample's bit pattern, so -1 sits at 65535. With scale 2 and offset 0 that
    // entry holds -2, and the entry for 20000 is clipped to 32767.
    table[bits] = roundToSample(static_cast<std::int16_t>(bits) * scale - offset);
  }
  for (std::int16_t& sample : samples) sample = table[static_cast<std::uint16_t>(sample)];
}

}  // namespace

void SignalObj::PrepareDecoded(int rate, double silenceLevel) {
  // Needs both channels, so it must run before PrepareStereo, which picks the mix by the
  // correlation found here. A mono signal passes through both unmixed.
  MeasureStereo();
  throwIfQuickShutdown();
  PrepareStereo(rate, silenceLevel);
}

// The order matters. Trimming comes first, so that offset and peak are measured on the audio that
// is kept; Normalize follows the steps that can change the peak; the buffer's tail is given away
// only when nothing more will be written to it.
void SignalObj::Prepare(int rate, double silenceLevel) {
  throwIfQuickShutdown();
  TrimSilence(silenceLevel, silenceLevel);
  RemoveDcOffset();
  if (rate != sampleRate()) Resample(rate);
  Normalize();
  SpareUnusedBuffer();
}

void SignalObj::TrimSilence(double startLevel, double endLevel) {
  facts_.durationMs = lengthMs();
  // Gives 242 samples at 44100 Hz. Rates below 182 Hz give 0, with which the block scans would
  // never advance.
  const int block = static_cast<int>(sampleRate() * kSilenceBlockSeconds);
  if (block == 0) ThrowCorrupt();

  auto sound = samples_.subspan(soundStart(samples_, block, startLevel));
  // The end is searched within what the start scan left, so the result already counts from the new
  // start. If that scan found nothing loud, the span is empty and the result is 0.
  sound = sound.first(soundEnd(sound, block, endLevel));
  if (sound.empty()) throw KestravError("Signal has silence only", kSilenceOnlyCode);

  const int length = endBeforeLongGap(sound, std::int64_t{kLongGapSeconds} * sampleRate());
  if (length <= 0) ThrowCorrupt();
  samples_ = sound.first(length);
}

void SignalObj::RemoveDcOffset() {
  const double offset = measureDcOffset(samples_, sampleRate());
  // Recorded even when it is small enough to be left in the samples.
  facts_.dcOffset = offset;
  if (std::abs(offset) <= kToleratedDcOffset) return;
  rescale(samples_, headroomScale(extremesOf(samples_), offset), offset);
}

void SignalObj::Resample(int newRate) {
  if (channels() > 1) return;
  const double factor = static_cast<double>(newRate) / sampleRate();
  RateConverter converter(RateConverter::Method::largeFilter);
  converter.Setup(factor, 1, 1.0);

  const double length = totalSamples() * factor;
  // Checked while still a double, before the conversion to an integer could overflow.
  if (length > std::numeric_limits<int>::max()) ThrowCorrupt();
  const auto count = static_cast<std::size_t>(length);
  if (factor <= 1.0) {
    // Writes to the front of the buffer, at or before the samples being read. That closes the gap
    // left by trimming at the start and leaves the free room in one piece behind the result:
    // 1000000 samples at a factor of 0.25 end up in the first 250000 places.
    converter.Process(samples_, buffer_.first(count));
    samples_ = buffer_.first(count);
  } else {
    std::vector<std::int16_t> converted(count);
    converter.Process(samples_, converted);
    // Own lets go of the old buffer, so this has to wait until Process has read it.
    Own(std::move(converted));
  }
  facts_.sampleRate = newRate;
}

void SignalObj::Normalize() {
  const Extremes extremes = extremesOf(samples_);
  // Negated as an int, since 32768 does not fit a 16-bit sample.
  const int peak = std::max<int>(extremes.highest, -extremes.lowest);
  facts_.gain = 1.0;
  // A peak of 0 would divide by zero, and one of 32767 or 32768 needs no scaling; the gain then
  // stays 1.
  if (peak == 0 || peak >= kFullScale) return;

  facts_.gain = kFullScale / peak;
  rescale(samples_, facts_.gain, 0.0);
  // Keeps the side level in proportion to the scaled samples: a peak of 16000 gives a gain of
  // about 2.048, which takes 500 to 1023.
  facts_.sideLevel = static_cast<int>(facts_.sideLevel * facts_.gain);
}

}  // namespace velmora
