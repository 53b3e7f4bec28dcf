/*
 * Keeps a signal as an owner of the memory, a span over the whole buffer and a span over the part
 * in use. New audio and clones enter through Own, which sets these together. Crop then only
 * narrows the part in use, while SubSignal hands out a span with neither owner nor buffer. Once
 * Prepare has finished with the samples, SpareUnusedBuffer turns the tail behind them into spare
 * memory, from which Clone allocates.
 */
#include "analysis/signal/signal_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "core/error.h"

namespace velmora {
namespace {

auto exceeds(int level) {
  return [level](std::int16_t sample) { return std::abs(sample) > level; };
}

}  // namespace

// The source's spans are emptied along with its owner, or they would still point into memory that
// now belongs to this signal.
SignalObj& SignalObj::operator=(SignalObj&& other) noexcept {
  storage_ = std::exchange(other.storage_, {});
  buffer_ = std::exchange(other.buffer_, {});
  samples_ = std::exchange(other.samples_, {});
  spare_ = std::exchange(other.spare_, {});
  facts_ = other.facts_;
  return *this;
}

void SignalObj::CreateBuffer(int totalSamples, int sampleRate, bool stereo) {
  *this = SignalObj();
  std::vector<std::int16_t> silence;
  try {
    // A negative count becomes a huge size, so resize throws and is reported like exhausted
    // memory.
    silence.resize(static_cast<std::size_t>(totalSamples));
  } catch (const std::exception&) {
    throw KestravError("SignalObj::CreateBuffer: Failed to acquire memory\n");
  }
  AdoptBuffer(std::move(silence), sampleRate, stereo);
}

void SignalObj::AdoptBuffer(std::vector<std::int16_t> samples, int sampleRate, bool stereo) {
  if (sampleRate <= 0) ThrowCorrupt();
  facts_ = {.sampleRate = sampleRate, .channels = stereo ? 2 : 1, .stereo = stereo};
  // Spare memory co-owns the buffer it came from and would keep the old one alive.
  spare_.reset();
  Own(std::move(samples));
  // Drops an incomplete last frame: 7 stereo samples leave 6 in use.
  samples_ = buffer_.first(buffer_.size() - buffer_.size() % facts_.channels);
  facts_.durationMs = lengthMs();
}

void SignalObj::Crop(double startMs, double lengthMs) {
  // A start before the signal shortens the window: -100 ms with a length of 300 ms keeps up to the
  // first 200 ms.
  const double first = std::trunc(FramesIn(startMs));
  const auto kept = FrameSpan(first, FramesIn(lengthMs) + first);
  if (kept.empty()) ThrowCorrupt();
  samples_ = kept;
}

const SignalObj SignalObj::SubSignal(double startMs, double lengthMs) const {
  const double wholeMs = this->lengthMs();
  if (startMs + lengthMs > wholeMs) lengthMs = wholeMs - startMs;
  // Start and length are truncated separately, so windows of equal length have equally many frames
  // wherever they start, unless the signal's end cuts them.
  const double first = std::trunc(FramesIn(startMs));
  return {FrameSpan(first, first + std::trunc(FramesIn(lengthMs))), *this};
}

SignalObj SignalObj::Clone() const {
  SignalObj copy;
  // The vector's allocator holds the spare memory, so the copy may outlive this signal.
  copy.Own(SpareVector<std::int16_t>(samples_.begin(), samples_.end(), spare_));
  copy.facts_ = facts_;
  return copy;
}

void SignalObj::SaveWave(const std::string& path, SampleWriter& writer) const {
  if (!writer.open(path, sampleRate(), channels())) throw KestravError("Failed to open wave file");
  for (const std::int16_t sample : samples_) writer.put(sample);
  writer.close();
}

double SignalObj::FirstAbove(int level) const {
  const auto mono = samples().first(frames());
  const auto index = std::find_if(mono.begin(), mono.end(), exceeds(level)) - mono.begin();
  return static_cast<double>(index) * (1000.0 / sampleRate());
}

double SignalObj::LastAbove(int level) const {
  const auto mono = samples().first(frames());
  // A match in the last of n samples makes the difference n, hence index n - 1; no match makes it
  // 0, hence -1.
  const auto index = mono.rend() - std::find_if(mono.rbegin(), mono.rend(), exceeds(level)) - 1;
  return static_cast<double>(index) * (1000.0 / sampleRate());
}

void SignalObj::SpareUnusedBuffer() {
  // Samples must lie inside the buffer here. Bytes in front of them are not lent, and shortening
  // the buffer below keeps later in-place work away from bytes on loan.
  const auto used = static_cast<std::size_t>(std::to_address(samples_.end()) - buffer_.data());
  spare_ = std::make_shared<SpareMemory>(std::as_writable_bytes(buffer_.subspan(used)), storage_);
  buffer_ = buffer_.first(used);
}

void SignalObj::ThrowCorrupt() { throw KestravError("Signal is corrupt"); }

std::span<std::int16_t> SignalObj::FrameSpan(double firstFrame, double endFrame) const {
  const auto offsetOf = [this](double frame) {
    return static_cast<std::size_t>(std::clamp<double>(frame, 0, frames())) * channels();
  };
  const std::size_t first = offsetOf(firstFrame);
  // An end before the start gives an empty span; without the max the unsigned subtraction would
  // wrap.
  return samples_.subspan(first, std::max(first, offsetOf(endFrame)) - first);
}

}  // namespace velmora
