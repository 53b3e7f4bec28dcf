/*
 * Binds a filter to its samples, cutting the output to the shorter side because Filter takes its
 * length from there. The spans are only views, so the samples must outlive the filtering.
 */
#include "analysis/signal/digital_filter.h"

#include <algorithm>

namespace velmora {

void DigitalFilter::Bind(const SignalObj& signal, std::span<std::int16_t> output) {
  const std::size_t count = std::min<std::size_t>(signal.frames(), output.size());
  binding_ = {signal.samples(), output.first(count), signal.channels(), signal.sampleRate()};
}

void DigitalFilter::Bind(std::span<const std::int16_t> input, std::span<std::int16_t> output,
                         int sampleRate) {
  binding_ = {input, output.first(std::min(input.size(), output.size())), 1, sampleRate};
}

}  // namespace velmora
