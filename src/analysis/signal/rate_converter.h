#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/signal/sinc_interpolator.h"

namespace velmora {

// Changes the sample rate of 16-bit PCM, a buffer of input at a time.
class RateConverter {
 public:
  enum class Method { linear, smallFilter, largeFilter };

  // `interpolate`: between the entries of the filter's table.
  explicit RateConverter(Method method, bool interpolate = true)
      : method_(method), interpolate_(interpolate) {}

  // Starts a stream. The factor is output rate / input rate; one too small or too large for the
  // buffer throws KestravError. The linear method ignores the gain.
  void Setup(double factor, int channels, double gain);
  // Fills all of `output` with the stream's next samples and answers how many input samples they
  // passed over. Both sides are planar; `input` is the stream from its start. Beyond the input's
  // end the filter reads what earlier input left in the buffer: stored values include that.
  // One channel at a factor of at most 1 may be converted in place.
  int Process(std::span<const std::int16_t> input, std::span<std::int16_t> output);
  void Release();

 private:
  void Refill(std::span<const std::int16_t> input);
  void Interpolate(const std::int16_t* buffer, std::span<std::int16_t> output);
  int Advance(int outputSamples);

  Method method_;
  bool interpolate_;
  std::optional<SincInterpolator> filter_;
  std::vector<std::vector<std::int16_t>> buffers_;  // One for each channel.
  int margin_ = 0;                                  // Samples kept on each side for the filter.
  int outputPerPass_ = 0;
  std::uint32_t timeStep_ = 0;
  std::uint32_t time_ = 0;  // In the buffers.
  int buffered_ = 0;
  int readPosition_ = 0;
};

}  // namespace velmora
