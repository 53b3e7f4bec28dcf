#pragma once

#include <cstdint>
#include <span>

#include "analysis/signal/flush_denormals.h"
#include "analysis/signal/sample_scale.h"
#include "analysis/signal/signal_obj.h"

namespace velmora {

// What a filter reads and writes. The output may be the input itself.
struct FilterBinding {
  std::span<const std::int16_t> input;
  std::span<std::int16_t> output;  // Its size is the number of samples filtered.
  int channels = 1;                // Of the input; only the first is filtered.
  int sampleRate = 0;
};

// A one-shot recursive filter: bind it, then call one kind, which designs the filter for the bound
// rate and runs it over the whole input from zero state. `transition` is the width of the
// transition band as a share of the edge frequency, for designs that have a choice.
class DigitalFilter {
 public:
  virtual ~DigitalFilter() = default;

  // Filters as many frames as both sides hold.
  void Bind(const SignalObj& signal, std::span<std::int16_t> output);
  void Bind(std::span<const std::int16_t> input, std::span<std::int16_t> output, int sampleRate);

  virtual void HighPass(double cutoffHz, double transition) = 0;
  virtual void LowPass(double cutoffHz, double transition) = 0;
  virtual void BandPass(double centreHz, double widthHz, double transition) = 0;
  virtual void BandReject(double centreHz, double widthHz, double transition) = 0;

 protected:
  // Sends the input through `step`, which takes and gives values on a scale of -1..1.
  template <typename Step>
  void Filter(Step step) const {
    const FlushDenormals flush;
    for (std::size_t i = 0; i < binding_.output.size(); ++i) {
      const double x = binding_.input[i * binding_.channels] * kSampleToUnit;
      binding_.output[i] = roundToSample(step(x) * kFullScale);
    }
  }

  FilterBinding binding_;
};

}  // namespace velmora
