// How a SignalObj goes from two channels to one.

#include <cmath>
#include <cstdlib>

#include "analysis/signal/signal_obj.h"

namespace velmora {
namespace {

// Below this correlation the channels are in opposite phase, and their sum would cancel the music.
constexpr double kOppositePhase = -0.98;

}  // namespace

void SignalObj::MeasureStereo() {
  if (channels() != 2) return;
  std::int64_t leftRight = 0;
  std::int64_t leftLeft = 0;
  std::int64_t rightRight = 0;
  for (std::size_t i = 0; i < samples_.size(); i += 2) {
    const std::int64_t left = samples_[i];
    const std::int64_t right = samples_[i + 1];
    leftRight += left * right;
    leftLeft += left * left;
    rightRight += right * right;
  }
  const double energy = std::sqrt(static_cast<double>(leftLeft) * static_cast<double>(rightRight));
  facts_.lrCorrelation = energy > 0.0 ? static_cast<double>(leftRight) / energy : 0.0;
}

void SignalObj::PrepareStereo(int rate, double silenceLevel) {
  if (facts_.lrCorrelation < kOppositePhase) {
    MixToMonoInverted();
  } else {
    MixToMono();
  }
  Prepare(rate, silenceLevel);
}

// In place, so that a long song is never held twice.
template <typename Mix>
void SignalObj::MixDown(Mix mix) {
  if (channels() != 2) return;
  const auto mono = samples_.first(frames());
  for (std::size_t i = 0; i < mono.size(); ++i) {
    mono[i] = static_cast<std::int16_t>(mix(samples_[2 * i], samples_[2 * i + 1]));
  }
  samples_ = mono;
  facts_.channels = 1;
}

void SignalObj::MixToMono() {
  MeasureSideLevel();
  MixDown([](int left, int right) { return (left + right) / 2; });
}

void SignalObj::MixToMonoInverted() {
  MeasureSideLevel();
  MixDown([](int left, int right) { return (left - right) / 2; });
}

void SignalObj::MixToSide() {
  MixDown([](int left, int right) { return left - right; });
}

void SignalObj::MeasureSideLevel() {
  if (channels() != 2 || samples_.empty()) return;
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < samples_.size(); i += 2) {
    sum += std::abs(samples_[i] - samples_[i + 1]);
  }
  facts_.sideLevel = static_cast<int>(sum / frames());
}

}  // namespace velmora
