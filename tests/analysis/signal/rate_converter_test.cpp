/*
 * Checks resampling by converting tones, steps and noise and comparing the output with what the
 * new rate should give. A helper sets up a fresh converter for each signal, so no filter state
 * passes from one to the next. Tolerances are in sample units; the checksums allow no deviation at
 * all.
 */
#include "analysis/signal/rate_converter.h"

#include <gmock/gmock.h>

#include "core/error.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

using Method = RateConverter::Method;

Samples converted(Method method, const Samples& input, double factor, int channels = 1) {
  RateConverter converter(method);
  converter.Setup(factor, channels, 1.0);
  // The length is cut to whole frames before it is multiplied by the channels, so that each
  // channel gets equally many samples.
  Samples output(static_cast<int>(input.size() / channels * factor) * channels);
  converter.Process(input, output);
  return output;
}

// Away from the ends, where the filter reaches beyond the input.
int largestDifference(const Samples& a, const Samples& b) {
  int largest = 0;
  // Adding to the index, rather than subtracting from the unsigned size, keeps short inputs from
  // wrapping round.
  for (std::size_t i = 400; i + 400 < a.size(); ++i) {
    largest = std::max(largest, std::abs(a[i] - b[i]));
  }
  return largest;
}

TEST(RateConverter, GivesTheSameToneAtTheNewRate) {
  const struct {
    Method method;
    int from, to, tolerance;
  } cases[] = {{Method::largeFilter, 44100, 22050, 6},  {Method::largeFilter, 48000, 22050, 8},
               {Method::largeFilter, 96000, 44100, 8},  {Method::largeFilter, 8000, 44100, 8},
               {Method::smallFilter, 44100, 22050, 20}, {Method::linear, 32000, 44100, 60}};
  for (const auto& c : cases) {
    const double factor = static_cast<double>(c.to) / c.from;
    const Samples output = converted(c.method, sineSamples(1000, 10000, 20000, c.from), factor);
    // The step from sample to sample is a whole number of 32768ths, which detunes the tone a
    // little.
    const double hz = 1000 * std::round(32768 / factor) / (32768 / factor);
    // From 48000 to 22050 Hz the step is 71331.7, rounded to 71332, so the tone comes out at about
    // 1000.004 Hz.
    const Samples expected = sineSamples(hz, 10000, static_cast<int>(output.size()), c.to);
    EXPECT_LE(largestDifference(output, expected), c.tolerance) << c.from << " to " << c.to;
  }
}

TEST(RateConverter, RemovesWhatWouldAlias) {
  const Samples output =
      converted(Method::largeFilter, sineSamples(11500, 30000, 9000, 44100), 0.5);
  // At 22050 Hz the limit is 11025 Hz, and the tone would fold back to 10550 Hz. Silence is
  // expected instead.
  EXPECT_LE(largestDifference(output, Samples(output.size())), 6);
}

TEST(RateConverter, ClipsOvershootAndKeepsChannelsApart) {
  const Samples step = joinedSamples({Samples(3000, -32768), Samples(3000, 32767)});
  const Samples noise = noiseSamples(9000, 6000);
  const Samples output = converted(Method::largeFilter, step, 1.5);
  // The step lands on output sample 4500. Ringing goes beyond the 16-bit range there, and wrapped
  // samples would turn negative.
  EXPECT_THAT(std::span(output).subspan(4502, 100), testing::Each(testing::Gt(25000)));
  // The channels lie one after the other, not interleaved, in both input and output.
  EXPECT_EQ(converted(Method::largeFilter, joinedSamples({step, noise}), 1.5, 2),
            joinedSamples({output, converted(Method::largeFilter, noise, 1.5)}));
}

// Every rounding of the method shows in stored analyses. These sums come from a plain, tap-by-tap
// version of it.
TEST(RateConverter, RoundsAsStoredAnalysesExpect) {
  const auto checksum = [](double factor) {
    std::uint32_t sum = 0;
    for (const int sample : converted(Method::largeFilter, noiseSamples(32767, 10000), factor)) {
      // Unsigned arithmetic makes overflow well defined, and the multiplication makes the sum
      // depend on the order of samples.
      sum = sum * 31 + sample;
    }
    return sum;
  };
  EXPECT_EQ(checksum(0.5), 902244284U);
  EXPECT_EQ(checksum(22050.0 / 48000), 836004588U);
  EXPECT_EQ(checksum(44100.0 / 32000), 73930290U);
  EXPECT_EQ(checksum(22050.0 / 768000), 1062560621U) << "too many taps for a table";
}

TEST(RateConverter, RefusesFactorsBeyondItsBuffer) {
  RateConverter converter(Method::largeFilter);
  EXPECT_THAT([&] { converter.Setup(0.01, 1, 1.0); },
              testing::ThrowsMessage<KestravError>("IBUFFSIZE (or factor) is too small"));
  EXPECT_THROW(converter.Setup(1000, 1, 1.0), KestravError);
  // A large factor can still be accepted: 9000 * 127.9 = 1151100 samples.
  EXPECT_EQ(converted(Method::largeFilter, noiseSamples(9000, 9000), 127.9).size(), 1151100U);
}

}  // namespace
}  // namespace velmora
