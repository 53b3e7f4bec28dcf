/*
 * Resamples sound buffer by buffer, holding time as a fixed-point count of input samples. Setup
 * derives the time step, the margins and the output per pass from the factor. Process then repeats
 * until the output is full: Refill tops up the buffers, Interpolate reads each channel, and
 * Advance moves the time on and shifts out used input. Input and output hold one channel after the
 * other. Time, read position and buffered samples carry over between calls, and Setup sets them
 * back.
 */
#include "analysis/signal/rate_converter.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_controls.h"
#include "core/error.h"

namespace velmora {
namespace {

constexpr int kInputBufferSize = 4096;
constexpr int kInputBufferRoom = 256;
constexpr int kSpareMargin = 10;
// Above it, the rounding of the time step could carry a pass beyond its buffer.
constexpr double kMaxFactor = 128.0;

std::int16_t linearValueAt(const std::int16_t* input, std::uint32_t time) {
  constexpr int kOne = kOneSampleTime;
  const std::int16_t* x = input + (time >> kSampleTimeBits);
  const auto fraction = static_cast<int>(time % kOneSampleTime);
  // Adding half a unit rounds to the nearest value: halfway between 10 and 13 gives 12.
  return static_cast<std::int16_t>(((kOne - fraction) * x[0] + fraction * x[1] + kOne / 2) >>
                                   kSampleTimeBits);
}

}  // namespace

void RateConverter::Setup(double factor, int channels, double gain) {
  // Released first, so that after a throw by the checks below Process finds no buffers and returns
  // 0.
  Release();
  const bool filtered = method_ != Method::linear;
  const SincFilter filter = method_ == Method::largeFilter ? kLargeSincFilter : kSmallSincFilter;
  // A factor below 1 widens the filter and with it the input needed on either side: length 13 and
  // factor 0.5 reach 14 samples, which makes the margin 24.
  const double reach = filtered ? (filter.length + 1) / 2.0 * std::max(1.0, 1.0 / factor) : 0.0;
  const double margin = std::trunc(reach + kSpareMargin);
  if (factor > kMaxFactor) throw KestravError("Output array overflow");
  // Ensures at least one output sample per pass, without which the loop in Process would not end.
  if (!(factor * (kInputBufferSize - 2 * margin) >= 1.0)) {
    throw KestravError("IBUFFSIZE (or factor) is too small");
  }

  margin_ = static_cast<int>(margin);
  // What a full buffer yields without its two margins: the linear method at factor 2 has a margin
  // of 10, so 8192 - 40 = 8152.
  outputPerPass_ =
      static_cast<int>(factor * kInputBufferSize) - static_cast<int>(2 * margin_ * factor);
  timeStep_ = static_cast<std::uint32_t>(std::lround(kOneSampleTime / factor));
  time_ = margin_ * kOneSampleTime;
  // The zeros of the fresh buffers serve as the margin before the first input sample.
  buffered_ = margin_;
  readPosition_ = 0;
  buffers_.assign(channels, std::vector<std::int16_t>(kInputBufferSize + kInputBufferRoom));
  if (filtered) {
    filter_.emplace(SincInterpolator::Settings{filter, interpolate_, factor, timeStep_, gain});
  }
}

int RateConverter::Process(std::span<const std::int16_t> input, std::span<std::int16_t> output) {
  if (buffers_.empty()) return 0;
  const auto outCount = static_cast<int>(output.size() / buffers_.size());
  int consumed = 0;
  for (int produced = 0; produced < outCount;) {
    throwIfQuickShutdown();
    Refill(input);
    const int count = std::min(outCount - produced, outputPerPass_);
    for (std::size_t channel = 0; channel < buffers_.size(); ++channel) {
      Interpolate(buffers_[channel].data(), output.subspan(channel * outCount + produced, count));
    }
    consumed += Advance(count);
    produced += count;
  }
  return consumed;
}

void RateConverter::Release() {
  buffers_.clear();
  filter_.reset();
}

void RateConverter::Refill(std::span<const std::int16_t> input) {
  const auto inCount = static_cast<int>(input.size() / buffers_.size());
  const int count = std::min(inCount - readPosition_, kInputBufferSize - buffered_);
  if (count <= 0) return;
  for (std::size_t channel = 0; channel < buffers_.size(); ++channel) {
    std::ranges::copy(input.subspan(channel * inCount + readPosition_, count),
                      buffers_[channel].begin() + buffered_);
  }
  readPosition_ += count;
}

void RateConverter::Interpolate(const std::int16_t* buffer, std::span<std::int16_t> output) {
  // A local copy, so that every channel starts at the same time; Advance moves time_ once for all
  // of them.
  std::uint32_t time = time_;
  for (std::int16_t& sample : output) {
    sample = filter_ ? filter_->ValueAt(buffer, time) : linearValueAt(buffer, time);
    time += timeStep_;
  }
}

// Moves the time on and drops the input that it has passed.
int RateConverter::Advance(int outputSamples) {
  time_ += outputSamples * timeStep_;
  // Puts the time back to just after the margin: with a margin of 10, a time of 4086.25 consumes
  // 4076 samples and becomes 10.25.
  const int consumed = static_cast<int>(time_ >> kSampleTimeBits) - margin_;
  time_ -= consumed * kOneSampleTime;
  const int dropped = std::min(consumed, kInputBufferSize);
  readPosition_ += consumed - dropped;
  buffered_ = kInputBufferSize - dropped;
  for (auto& buffer : buffers_) {
    std::shift_left(buffer.begin(), buffer.begin() + kInputBufferSize, dropped);
  }
  return consumed;
}

}  // namespace velmora
