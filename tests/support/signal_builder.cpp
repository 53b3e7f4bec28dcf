/*
 * Makes 16-bit samples and wraps them in signals. The sample functions return plain vectors that
 * can be mixed or joined before monoSignal() or stereoSignal() turns them into a SignalObj.
 */
#include "support/signal_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "analysis/signal/sample_scale.h"

namespace velmora {

Samples sineSamples(double hz, double amplitude, int count, int rate) {
  Samples samples(count);
  for (int i = 0; i < count; ++i) {
    samples[i] = roundToSample(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
  }
  return samples;
}

Samples noiseSamples(int amplitude, int count, std::uint32_t seed) {
  std::mt19937 random(seed);
  Samples samples(count);
  for (std::int16_t& sample : samples) {
    // An amplitude of 2500 takes the remainder by 5001, 0 to 5000, and shifts it to -2500 to 2500.
    sample = clipToSample(static_cast<int>(random() % (2 * amplitude + 1)) - amplitude);
  }
  return samples;
}

Samples mixedSamples(const std::vector<Samples>& parts) {
  // Needs at least one part. Shorter parts end early, and longer ones are cut.
  Samples mix(parts.front().size());
  for (const Samples& part : parts) {
    for (std::size_t i = 0; i < std::min(mix.size(), part.size()); ++i) {
      mix[i] = clipToSample(mix[i] + part[i]);
    }
  }
  return mix;
}

Samples joinedSamples(const std::vector<Samples>& parts) {
  Samples whole;
  for (const Samples& part : parts) whole.insert(whole.end(), part.begin(), part.end());
  return whole;
}

SignalObj monoSignal(Samples samples, int rate) {
  SignalObj signal;
  signal.AdoptBuffer(std::move(samples), rate, false);
  return signal;
}

SignalObj stereoSignal(const Samples& left, const Samples& right, int rate) {
  SignalObj signal;
  // The size counts both channels, which alternate: left on even places, right on odd ones.
  signal.CreateBuffer(static_cast<int>(2 * left.size()), rate, true);
  for (std::size_t i = 0; i < left.size(); ++i) {
    signal.samples()[2 * i] = left[i];
    // A right channel shorter than the left throws here; what a longer one has beyond the left is
    // dropped.
    signal.samples()[2 * i + 1] = right.at(i);
  }
  return signal;
}

Samples samplesOf(const SignalObj& signal) {
  return {signal.samples().begin(), signal.samples().end()};
}

}  // namespace velmora
